// SPDX-License-Identifier: MIT
// Prints the readout cases that every face's tests share as JSON, for the page's tests in the browser.
#include <cstdio>
#include <exception>
#include <string>

#include "tests/common/JsonText.h"
#include "tests/common/ReadoutCases.h"

int main() try {
    std::string json = "[";
    for (const ReadoutCase& c : ReadoutCases()) {
        std::string clicks;
        for (const int n : c.clicks) {
            clicks += (clicks.empty() ? "" : ",") + std::to_string(n);
        }
        json += (json.size() > 1 ? ",\n" : "\n") + std::string("{\"name\":") + JsonQuoted(c.name) +
                ",\"clicks\":[" + clicks + "],\"readouts\":[" + JsonQuoted(c.binary) + "," +
                JsonQuoted(c.decimal) + "," + JsonQuoted(c.hexadecimal) + "," + JsonQuoted(c.octal) + "]}";
    }
    std::puts((json + "\n]").c_str());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "readout_cases_json: %s\n", error.what());
    return 1;
}
