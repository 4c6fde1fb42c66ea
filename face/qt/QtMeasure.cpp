// SPDX-License-Identifier: MIT
#include "face/qt/QtMeasure.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "face/qt/FormBuilder.h"
#include "face/qt/LampPictures.h"
#include "face/qt/QtText.h"

namespace {

// What a button draws around its text: its frame, and the mark of a button Enter may press.
QSize ButtonChrome(bool autoDefault, bool isDefault) {
    QStyleOptionButton option;
    option.state = QStyle::State_Enabled;
    if (autoDefault) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    if (isDefault) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    // The probe's size cancels out: if the style leaves contents 190 wide of 200, the chrome is 10
    // wide.
    constexpr int Probe = 200;
    option.rect = QRect(0, 0, Probe, Probe);
    const QRect contents = QApplication::style()->subElementRect(QStyle::SE_PushButtonContents, &option);
    return {Probe - contents.width(), Probe - contents.height()};
}

} // namespace

// Returns three functions that work out sizes at the zoom passed to each call. They keep no
// reference to the design: the one fact needed from it, whether it has dialog keys, is copied into
// the first.
TextMeasure QtMeasure(const WindowDesign& design) {
    // In a window with dialog keys every button is one Enter presses while it has the focus.
    const bool dialogKeys = design.DefaultButton() != nullptr || design.CancelButton() != nullptr;
    TextMeasure measure;
    measure.extent = [dialogKeys](const Control& control, const Font& font, const DisplayScale& scale,
                                  std::string_view text, int wrapWidth) {
        const QFontMetrics metrics(FormBuilder::FontOf(font, scale.zoom));
        const QString shown = ToQString(text);
        QSize size;
        if (control.kind == ControlKind::PushButton) {
            // A button draws its text on one line.
            size = metrics.size(Qt::TextShowMnemonic, shown) +
                   ButtonChrome(dialogKeys || control.isDefault, control.isDefault);
        } else {
            // A wrapWidth of zero or less means no wrapping, and controls other than labels ignore
            // it. The text is then measured against the largest widget size, so only its own line
            // breaks split it.
            const bool wrap = wrapWidth > 0 && control.kind == ControlKind::Label;
            const int flags = static_cast<int>(Qt::AlignLeft | Qt::AlignTop) |
                              (wrap ? static_cast<int>(Qt::TextWordWrap) : 0);
            size = metrics
                       .boundingRect(QRect(0, 0, wrap ? wrapWidth : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), flags,
                                     shown)
                       .size();
        }
        return PixelSize{size.width(), size.height()};
    };
    measure.advances = [](const Font& font, const DisplayScale& scale, std::string_view text) {
        const QFontMetricsF metrics(FormBuilder::FontOf(font, scale.zoom));
        const QString shown = ToQString(text);
        std::vector<double> advances;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // A character outside the basic plane takes two UTF-16 units and must be measured as
            // one: a letter followed by such a character has size 3 but gives two advances. A high
            // surrogate at the very end counts alone, which keeps the index in range.
            const qsizetype length = shown.at(i).isHighSurrogate() && i + 1 < shown.size() ? 2 : 1;
            advances.push_back(metrics.horizontalAdvance(shown.mid(i, length)));
            // Skips the second unit of a pair; the loop's own step covers the first.
            i += length - 1;
        }
        return advances;
    };
    measure.picture = [](const Control& control, const DisplayScale& scale) {
        // Measures the picture after actual scaling, so its rounding is the same as when Zoomed
        // makes one for display.
        const QSize picture =
            LampPictures::Zoomed(FormBuilder::BuiltInPicture(control.picture), scale.zoom).size();
        // The border is scaled once and then doubled, one for each side: a scaled border of 3 adds
        // 6 to width and height.
        const int border = control.sunken ? scale.Scale(FormBuilder::SunkenBorder) : 0;
        return PixelSize{picture.width() + (2 * border), picture.height() + (2 * border)};
    };
    return measure;
}
