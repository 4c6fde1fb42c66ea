// SPDX-License-Identifier: MIT
// Prints the readout cases that every face's tests share as JSON, for the page's tests in the browser.
#include <cstdio>
#include <exception>
#include <string>

#include "tests/common/ReadoutCases.h"

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

} // namespace

int main() try {
    std::string json = "[";
    for (const ReadoutCase& c : ReadoutCases()) {
        std::string clicks;
        for (const int n : c.clicks) {
            clicks += (clicks.empty() ? "" : ",") + std::to_string(n);
        }
        json += (json.size() > 1 ? ",\n" : "\n") + std::string("{\"name\":") + Quoted(c.name) +
                ",\"clicks\":[" + clicks + "],\"readouts\":[" + Quoted(c.binary) + "," + Quoted(c.decimal) +
                "," + Quoted(c.hexadecimal) + "," + Quoted(c.octal) + "]}";
    }
    std::puts((json + "\n]").c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "readout_cases_json: %s\n", error.what());
    return 1;
}
