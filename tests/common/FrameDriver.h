// SPDX-License-Identifier: MIT
#pragma once

// Drives the whole frame as a user would, on fake services. Qt tests only.

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include "board/Module1.h"
#include "face/qt/FrameWindow.h"
#include "face/qt/QtText.h"
#include "forms/Forms.h"
#include "tests/common/FakeServices.h"
#include "tests/common/NavigationCases.h"

struct FrameDriver {
    FakeServices fakes;
    Module1 module;
    FrameWindow frame{module, fakes.services};

    // A frame menu item, "window:item" for a control or menu item of an open child,
    // or "activate:window" for a click that brings an open child to the front.
    // Then runs what the event loop would after the click.
    void Click(const QString& what) {
        Press(what);
        Settle();
    }
    // The click alone, for checks of what happens at once, before any queued call.
    void Press(const QString& what) {
        const QStringList parts = what.split(QLatin1Char(':'));
        if (parts.front() == QLatin1String("activate")) {
            QVERIFY2(Sub(parts.back()) != nullptr, qPrintable(what));
            frame.Area()->setActiveSubWindow(Sub(parts.back()));
            return;
        }
        QObject* owner = parts.size() == 2 ? Child(parts.front()) : &frame;
        QVERIFY2(owner != nullptr, qPrintable(what));
        if (auto* button = owner->findChild<QPushButton*>(parts.back())) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto* action = owner->findChild<QAction*>(parts.back());
            QVERIFY2(action != nullptr, qPrintable(what));
            QVERIFY2(frame.menuBar()->actions().contains(action),
                     qPrintable(what + " is not in the menu bar"));
            action->trigger();
        }
    }
    // Runs what the event loop would: the frame's queued calls, then the deletions.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    [[nodiscard]] QWidget* Child(const QString& name) const {
        for (QMdiSubWindow* each : frame.Area()->subWindowList()) {
            if (each->widget()->objectName() == name) {
                return each->widget();
            }
        }
        return nullptr;
    }
    [[nodiscard]] QMdiSubWindow* Sub(const QString& name) const {
        QWidget* widget = Child(name);
        return widget != nullptr ? qobject_cast<QMdiSubWindow*>(widget->parentWidget()) : nullptr;
    }
    // What keeps an open child from showing all of itself at once: a scroll bar it shows, and each
    // of its controls that is not whole in its view.
    [[nodiscard]] QStringList Unseen(const QString& name) const {
        auto* scroller = qobject_cast<QScrollArea*>(Child(name));
        QStringList unseen;
        if (scroller->horizontalScrollBar()->isVisible()) {
            unseen << QStringLiteral("horizontal scroll bar");
        }
        if (scroller->verticalScrollBar()->isVisible()) {
            unseen << QStringLiteral("vertical scroll bar");
        }
        const QRect view = scroller->viewport()->rect();
        for (QWidget* control : scroller->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect seen(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
            if (control->isVisibleTo(scroller) && !view.contains(seen)) {
                unseen << control->objectName();
            }
        }
        return unseen;
    }
    // The object names of the open children, front last.
    [[nodiscard]] QStringList Open() const {
        QStringList names;
        for (QMdiSubWindow* each : frame.Area()->subWindowList(QMdiArea::StackingOrder)) {
            names << each->widget()->objectName();
        }
        return names;
    }
    [[nodiscard]] QStringList Menu() const {
        QStringList captions;
        for (QAction* action : frame.menuBar()->actions()) {
            captions << action->text();
        }
        return captions;
    }
    // A step of the navigation table, taken as the user takes it, and what the event loop runs after it.
    void Take(const NavigationStep& step) {
        const QString child = ToQString(DesignOf(step.child).name);
        switch (step.kind) {
        case NavigationStep::Kind::Command: {
            const CommandPlace place = PlaceOf(step.action);
            const QString item = ToQString(place.name);
            Click(place.window ? ToQString(DesignOf(*place.window).name) + QLatin1Char(':') + item : item);
            return;
        }
        case NavigationStep::Kind::Close:
            QVERIFY2(Sub(child) != nullptr, qPrintable(child));
            Sub(child)->close();
            break;
        case NavigationStep::Kind::Activate:
            Press(QStringLiteral("activate:") + child);
            break;
        case NavigationStep::Kind::Minimize:
            QVERIFY2(Sub(child) != nullptr, qPrintable(child));
            Sub(child)->showMinimized();
            break;
        }
        Settle();
    }
    // Takes the case's steps in a shown frame, then compares the open children, front last, the
    // last one being the active one, and the menu standing in the menu bar.
    static void CheckNavigation(const NavigationCase& c) {
        FrameDriver program;
        program.frame.show();
        for (const NavigationStep& step : c.steps) {
            program.Take(step);
        }
        QStringList open;
        for (const ChildKind kind : c.open) {
            open << ToQString(DesignOf(kind).name);
        }
        QStringList shown = program.Open();
        const auto sorted = [](QStringList names) {
            names.sort();
            return names;
        };
        QCOMPARE(sorted(shown), sorted(open));
        // A minimized child's icon lies wherever the window system puts it: the order that shows
        // is the others'.
        const auto minimized = [&program](const QString& name) { return program.Sub(name)->isMinimized(); };
        shown.removeIf(minimized);
        open.removeIf(minimized);
        QCOMPARE(shown, open);
        QCOMPARE(program.frame.Area()->activeSubWindow()->widget()->objectName(), open.last());
        QStringList menu;
        for (const MenuItem& item : (c.menuOwner ? DesignOf(*c.menuOwner) : FrameDesign()).menu) {
            menu << ToQString(item.caption);
        }
        QCOMPARE(program.Menu(), menu);
    }
    // Switch n of the open board.
    [[nodiscard]] QPushButton* SwitchButton(int n) const {
        return Child(QStringLiteral("frmlights"))
            ->findChild<QPushButton*>(QStringLiteral("Command%1").arg(n));
    }
};
