// SPDX-License-Identifier: MIT
#include "face/qt/ToolkitTranslator.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "forms/ToolkitTexts.h"

namespace {

// The Qt classes whose texts belong to each part.
constexpr std::array<std::pair<std::string_view, ToolkitPart>, 5> Contexts{{
    {"QMdiSubWindow", ToolkitPart::ChildWindow},
    {"QScrollBar", ToolkitPart::ScrollBar},
    {"QShortcut", ToolkitPart::Keys},
    {"QSpiAccessibleBridge", ToolkitPart::ScreenReader},
    {"QAccessibleActionInterface", ToolkitPart::ScreenReader},
}};

// Qt writes a placeholder %1, the catalogues {1}: each into the other, for %1 to %9.
std::string Placeholders(std::string_view text, bool toCatalogue) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The length is tested before the next character is read, so a % at the very end is copied
        // as it is. Only one digit is taken: "%12" becomes "{1}2".
        if (toCatalogue && c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            out += '{';
            out += text[++i];
            out += '}';
        } else if (!toCatalogue && c == '{' && i + 2 < text.size() && text[i + 1] >= '1' &&
                   text[i + 1] <= '9' && text[i + 2] == '}') {
            out += '%';
            out += text[i + 1];
            // Skips the digit and the closing brace; the loop's own step passes the opening one.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

class ToolkitTranslator : public QTranslator {
public:
    // Finds the part by its context, asks the catalogue with the placeholders in its form and
    // turns the answer back into Qt's. A null QString means no translation here, and Qt then goes
    // on to its other translators and at last to the source text.
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override {
        Q_UNUSED(n);
        // The null tests must come before the pointers are read as strings. A text with a
        // disambiguation is left to Qt.
        if (context == nullptr || sourceText == nullptr ||
            (disambiguation != nullptr && *disambiguation != 0)) {
            return {};
        }
        for (const auto& [name, part] : Contexts) {
            if (name != context) {
                continue;
            }
            const std::optional<std::string> text =
                TranslateToolkitText(part, Placeholders(sourceText, true));
            return text ? QString::fromStdString(Placeholders(*text, false)) : QString();
        }
        return {};
    }
    // No translation file is loaded, so the base class would call this translator empty and Qt
    // would not announce a language change when it is installed.
    [[nodiscard]] bool isEmpty() const override { return false; }
};

} // namespace

void InstallToolkitTexts() {
    // Static because Qt keeps the pointer without owning the translator.
    static ToolkitTranslator translator;
    QCoreApplication::installTranslator(&translator);
}
