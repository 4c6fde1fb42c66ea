// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "forms/Command.h"

#include "face/qt/QtText.h"
#include "forms/Design.h"
#include "forms/Layout.h"
#include "forms/Zoom.h"

class QAction;

// Turns a window design into Qt widgets: the window's own caption, size, font
// and colours, then every control by its kind, name, text, rectangle, font,
// colours, tab order, tool tip and accessible texts. Texts are always shown as
// plain text, never as markup. What a control or menu item does is its design's
// command: the builder hands it to activate and never looks at its name.
class FormBuilder {
public:
    using Activate = std::function<void(const Command&)>;

    // Builds into window, with the window's own menu as its actions(). A button,
    // link or menu item that the user activates gives its command to activate;
    // Enter and Escape press the design's default and cancel buttons.
    FormBuilder(const WindowDesign& design, QWidget& window, const Activate& activate);

    // The design's menu as actions of parent, each giving its command to activate.
    static QList<QAction*> MenuActions(const WindowDesign& design, QObject& parent, const Activate& activate);

    // The control built for the design's control at that place among its controls.
    template <typename Widget> [[nodiscard]] Widget* Get(std::size_t control) const {
        return qobject_cast<Widget*>(m_controls.at(control));
    }

    // Sets the window's fonts and pictures at that zoom, puts the controls it built for the design
    // where the layout (forms/Layout.h) places them, and gives the window as its minimum the room
    // they scroll over. Returns that layout. The builder does this once at the design's size.
    static WindowLayout Place(const WindowDesign& design, QWidget& window, Zoom zoom);
    // The window's layout at that zoom: the one it stands in if it was placed at that zoom last,
    // else placed anew.
    static WindowLayout Placed(const WindowDesign& design, QWidget& window, Zoom zoom);

    static QFont FontOf(const Font& font, Zoom zoom = {});
    // The colour, or an invalid one for the control's default.
    static QColor ColourOf(const Colour& colour);
    // The picture a picture box shows as its window opens, at the design's size.
    static QPixmap BuiltInPicture(Picture picture);
    // A picture box's sunken border, in pixels at the design's size.
    static constexpr int SunkenBorder = 2;

private:
    QWidget* Build(const Control& control, QWidget& window, const Activate& activate) const;
    static void PlaceControl(const Control& control, const PixelRect& rect, QWidget& widget, Zoom zoom);
    void ConnectDialogKeys(const WindowDesign& design, QWidget& window) const;

    // One for each of the design's controls, in its order.
    std::vector<QWidget*> m_controls;
};
