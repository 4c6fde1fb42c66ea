// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

#include <string_view>

#include "face/qt/QtText.h"
#include "forms/Design.h"

class Shell;

// Turns a window design into Qt widgets: the window's own caption, size, font
// and colours, then every control by its kind, name, text, rectangle, font,
// colours, tab order, tool tip and accessible texts. Texts are always shown as
// plain text, never as markup.
class FormBuilder {
public:
    // Builds into window. Links hand their address to shell.
    FormBuilder(const WindowDesign& design, QWidget& window, Shell& shell);

    // The control built for the design's control of that name.
    template <typename Widget> [[nodiscard]] Widget* get(std::string_view name) const {
        return qobject_cast<Widget*>(m_controls.value(toQString(name)));
    }

    static QFont fontOf(const Font& font);
    // The colour, or an invalid one for the control's default.
    static QColor colourOf(const Colour& colour);

private:
    QWidget* build(const Control& control, QWidget& window, Shell& shell) const;

    QHash<QString, QWidget*> m_controls;
};
