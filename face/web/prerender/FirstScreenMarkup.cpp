// SPDX-License-Identifier: MIT
#include "face/web/prerender/FirstScreenMarkup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "face/web/Page.h"
#include "face/web/prerender/FontTableMeasure.h"

namespace {

// The numbers of face/web/Page.h's kinds and styles, as site/face/look.js has them.
constexpr int LabelKind = 0;
// A window of this style stands at its own left and top with a caption bar and leaves the windows
// beneath it in view; a window of another style counts as maximized and hides those behind it.
constexpr int FixedDialogStyle = 2;

// Ends the whole build step with exit code 1, so no half-made markup gets back to a caller of
// MarkUp. Being noreturn, it also lets callers go on below a check without handling the failed
// case.
[[noreturn]] void Refuse(const std::string& what) {
    std::fprintf(stderr, "prerender: %s\n", what.c_str());
    std::exit(1);
}

// The double quote is replaced too, so that one result serves both as element text and inside a
// double-quoted attribute; an apostrophe stays as it is, so attributes must not be quoted with
// one. The bytes of a multi-byte UTF-8 character match no case and pass through unchanged, which
// lets Caption feed it single bytes.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// As JavaScript writes a number: the fewest digits that read back as the same number.
std::string NumberText(double value) {
    std::string text;
    // Seventeen significant digits are enough for a double to read back exactly, so the loop finds
    // a match at the latest there, unless the number is so large or small that it needs an
    // exponent. 13.5 gives "1e+01", then a two-digit whole number that reads back differently,
    // then "13.5".
    for (int digits = 1; digits <= 17; ++digits) {
        text.resize(32);
        text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.*g", digits, value)));
        // A form with an exponent is passed over even when it is exact: 20 gives "2e+01" with one
        // digit and is taken as "20" with two.
        if (text.find('e') == std::string::npos && std::strtod(text.c_str(), nullptr) == value) {
            break;
        }
    }
    return text;
}

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

// site/face/look.js's colour().
std::string Colour(int value, std::string_view fallback) {
    // The named colours are tested before the hex form, as their numbers are markers and not
    // 0xRRGGBB values.
    if (value == PageColour::Default) {
        return std::string(fallback);
    }
    if (value == PageColour::WindowText) {
        return "CanvasText";
    }
    if (value == PageColour::ApplicationWorkspace) {
        return "GrayText";
    }
    // Room for the hash sign, six digits and the ending NUL. The padding with zeros matters: 0xFF
    // has to become "#0000ff", since "#ff" is no colour in a style sheet.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(value));
    return hex;
}

// site/face/look.js's applyFont().
std::string FontRules(const FirstScreenFont& font) {
    // Each property is written out even when it is plain, so that a control in normal weight does
    // not inherit its window's bold. The text ends with a semicolon, and callers append further
    // declarations straight after it. A face without a shipped font ends the program inside
    // PageFontFamily.
    return "font-family: " + std::string(PageFontFamily(font.face)) +
           "; font-size: " + NumberText(font.pixels) +
           "px; font-weight: " + ((font.flags & PageFont::Bold) != 0 ? "bold" : "normal") +
           "; font-style: " + ((font.flags & PageFont::Italic) != 0 ? "italic" : "normal") +
           "; text-decoration: " + ((font.flags & PageFont::Underline) != 0 ? "underline" : "none") + ";";
}

// site/face/look.js's setCaption(): "&Start" shows "Start" with S marked as the access key.
std::string Caption(std::string_view text, std::string& accessKey) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An ampersand that ends the text has no character to mark, so it is shown as itself.
        if (text[i] != '&' || i + 1 == text.size()) {
            out += Escaped(text.substr(i, 1));
            continue;
        }
        ++i;
        // A doubled ampersand stands for one that is shown, and marks no key.
        if (text[i] == '&') {
            out += "&amp;";
            continue;
        }
        // The marked character may take several UTF-8 bytes, and the underline has to enclose them
        // all. Continuation bytes have the form 10xxxxxx: for "&Ö" the bytes are C3 96, and length
        // becomes 2.
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
            ++length;
        }
        const std::string_view key = text.substr(i, length);
        out += "<u>" + Escaped(key) + "</u>";
        // The first marked character becomes the access key; a later one is still underlined but
        // changes nothing here. The caller therefore has to pass an empty string for each caption.
        if (accessKey.empty()) {
            accessKey =
                key.size() == 1 ? std::string(1, static_cast<char>(std::tolower(key[0]))) : std::string(key);
        }
        // The loop's own increment steps over the character's last byte.
        i += length - 1;
    }
    return out;
}

// The style of the windows' parts, each written once for all the languages that give it alike.
class Rules {
public:
    // part: what in the window the rule is for, after the window's own selector ("" for the window).
    void Add(int window, const std::string& part, const std::string& language, const std::string& body) {
        // The language is left out of the key, so that the same body for the same part of the same
        // window is found again whichever language adds it. The line breaks keep the window's
        // number, the part and the body from running into each other.
        const std::string key = std::to_string(window) + "\n" + part + "\n" + body;
        const auto found = std::find_if(m_rules.begin(), m_rules.end(),
                                        [&key](const Rule& rule) { return rule.key == key; });
        if (found != m_rules.end()) {
            // The list grows inside the selector's :is(), where a comma means "or": one rule then
            // holds for "de" and "pt-BR" alike. Rules keep the order in which they were first
            // added.
            found->languages += ", [data-first-screen=\"" + language + "\"]";
            return;
        }
        m_rules.push_back({key, window, part, "[data-first-screen=\"" + language + "\"]", body});
    }

    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const Rule& rule : m_rules) {
            text += ".child:is(" + rule.languages + ")[data-window=\"" + std::to_string(rule.window) + "\"]" +
                    rule.part + " { " + rule.body + " }\n";
        }
        return text;
    }

private:
    struct Rule {
        std::string key;
        int window;
        std::string part;
        std::string languages;
        std::string body;
    };
    std::vector<Rule> m_rules;
};

// An empty value yields no attribute at all, rather than an empty one. The leading space lets the
// result follow directly on whatever was written before it.
std::string Attribute(std::string_view name, std::string_view value) {
    return value.empty() ? std::string() : " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

// Appends one window's element to markup and sends its placement and looks to rules, tied together
// by the language, the window's number and the control names. place is the window's index from the
// back, front marks it active, and covered writes it hidden but otherwise complete.
void MarkUpWindow(const FirstScreen& screen, const FirstScreenWindow& window, std::size_t place, bool front,
                  bool covered, std::string& markup, Rules& rules) {
    const auto add = [&](const std::string& part, const std::string& body) {
        rules.Add(window.number, part, screen.language, body);
    };
    markup += "<section class=\"child style-" + std::to_string(window.style) + (front ? " active" : "") +
              R"(" tabindex="-1")" + Attribute("aria-label", window.caption) + " data-first-screen=\"" +
              screen.language + "\" data-window=\"" + std::to_string(window.number) + "\"" +
              (covered ? " hidden" : "") + (screen.focused == window.number ? " data-first-focus" : "") + ">";
    // The rearmost window has place 0 and gets z-index 1, and each one in front of it gets one
    // more.
    std::string body = "background: " + Colour(window.background, "Canvas") +
                       "; color: " + Colour(window.textColour, "CanvasText") + "; " + FontRules(window.font) +
                       " z-index: " + std::to_string(place + 1) + ";";
    // A dialog is placed by its own position and its content takes width and height; another
    // window gets no position here, and its content takes contentWidth and contentHeight.
    const bool dialog = window.style == FixedDialogStyle;
    if (dialog) {
        body += " left: " + Pixels(window.left) + "; top: " + Pixels(window.top) + ";";
        markup += R"(<div class="caption" aria-hidden="true">)" + Escaped(window.caption) + "</div>";
    }
    add("", body);
    add(" > .content", "width: " + Pixels(dialog ? window.width : window.contentWidth) +
                           "; height: " + Pixels(dialog ? window.height : window.contentHeight) + ";");
    markup += "<div class=\"content\">";
    for (const FirstScreenControl& control : window.controls) {
        // Controls of covered windows are checked as well, so a hidden window can also stop the
        // build.
        if (control.kind != LabelKind) {
            Refuse("control " + control.name +
                   " of the first screen is no label: only the page's script draws it");
        }
        markup += "<div class=\"control kind-" + std::to_string(control.kind) + "\" data-name=\"" +
                  Escaped(control.name) + "\"" + Attribute("aria-label", control.accessibleName) +
                  Attribute("aria-description", control.description) + Attribute("title", control.toolTip) +
                  ">" + Escaped(control.text) + "</div>";
        std::string style = "left: " + Pixels(control.left) + "; top: " + Pixels(control.top) +
                            "; width: " + Pixels(control.width) + "; height: " + Pixels(control.height) +
                            "; " + FontRules(control.font);
        // A default colour writes no declaration, which leaves the window's colour to be inherited
        // and its background to show through. That is why the fallback given to Colour below is
        // empty: it is not reached.
        if (control.textColour != PageColour::Default) {
            style += " color: " + Colour(control.textColour, "") + ";";
        }
        if (control.background != PageColour::Default) {
            style += " background: " + Colour(control.background, "") + ";";
        }
        constexpr std::array<std::string_view, 3> Alignments{"left", "center", "right"};
        // A number outside 0 to 2 is drawn as left-aligned instead of reaching past the table.
        style += " text-align: " +
                 std::string(control.alignment >= 0 && control.alignment < 3
                                 ? Alignments.at(static_cast<std::size_t>(control.alignment))
                                 : "left") +
                 ";";
        // The rule finds its control by name, so names have to differ within a window; otherwise
        // each rule would apply to both controls.
        add(" .control[data-name=\"" + control.name + "\"]", style);
    }
    markup += "</div></section>\n";
}

} // namespace

FirstScreenMarkup MarkUp(const std::vector<FirstScreen>& screens) {
    FirstScreenMarkup out;
    Rules rules;
    // One rule for each language hides the parts marked with another. The page's lang attribute
    // has to equal one of these languages exactly: with any other value no rule matches, and the
    // windows of all languages show together.
    for (const FirstScreen& screen : screens) {
        out.style += "html[lang=\"" + screen.language + "\"] [data-first-screen]:not([data-first-screen=\"" +
                     screen.language + "\"]) { display: none; }\n";
    }
    for (const FirstScreen& screen : screens) {
        for (std::size_t i = 0; i < screen.menu.size(); ++i) {
            std::string accessKey;
            // Caption fills accessKey as it goes, so it has to run in a statement of its own
            // before the attribute is written.
            const std::string caption = Caption(screen.menu[i].caption, accessKey);
            // The first item alone can be reached with Tab, which makes the menu bar a single tab
            // stop.
            out.menu += R"(<button type="button" role="menuitem" tabindex=")" +
                        std::string(i == 0 ? "0" : "-1") + "\"" + Attribute("accesskey", accessKey) +
                        " data-first-screen=\"" + screen.language + "\">" + caption + "</button>";
        }
        out.menu += "\n";
        // Children under a maximized one cannot be seen (site/face/windows.js's restack()).
        bool covered = false;
        std::string windows;
        // Runs from the front window to the back, because whether a window is covered depends on
        // those in front of it. Each window's markup is put before what is there already, which
        // restores the order from back to front.
        for (std::size_t i = screen.windows.size(); i-- > 0;) {
            const FirstScreenWindow& window = screen.windows[i];
            if (i + 1 == screen.windows.size() && !window.closeBox.empty()) {
                Refuse("the first screen's front window has a close box, which only the page's script draws");
            }
            std::string markup;
            MarkUpWindow(screen, window, i, i + 1 == screen.windows.size(), covered, markup, rules);
            windows.insert(0, markup);
            // Set after the window itself is written, so that a maximized window does not hide
            // itself. With a dialog in front of a maximized window and a third behind both, the
            // first two show and the third is hidden.
            covered = covered || window.style != FixedDialogStyle;
        }
        out.windows += windows;
    }
    // The rules can be written out after the last language, when each one's list of languages is
    // complete.
    out.style += rules.Text();
    return out;
}
