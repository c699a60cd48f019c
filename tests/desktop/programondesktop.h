// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PROGRAMONDESKTOP_H
#define PROGRAMONDESKTOP_H

#include "circuitpixels.h"
#include "desktop.h"
#include "formtable.h"

#include <QObject>
#include <QProcess>
#include <QSize>

// The base of the tests of the program's windows on the desktop, on whatever
// screen with-desktop.sh provides. Every test function starts the program
// anew and finds its main window drawn, with the input focus, and its menu
// bar's height measured; the program is ended after it, and a failure leaves
// a picture of the screen behind.
class ProgramOnDesktop : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // What init() does before each test function, for a test that must set up
    // the desktop first. Qt Test skips cleanup() after a failed init(), so an
    // init() of its own calls cleanup() itself when this fails.
    void startProgram();

    QPoint belowMenu(QPoint p) const
    {
        return m_main.client.topLeft() + QPoint(0, m_menuHeight) + p;
    }
    // Where the program put the window: the top-left of its frame. Under
    // Wine, openbox's frame stands in for the Windows frame by whose metrics
    // Wine lays the window out; there the place is the client's less that
    // frame, as measured on the main window at its start.
    QPoint placeOf(const Desktop::Window &window) const;
    QPoint showButton(int which) const;
    // Clicks the Show button and waits until the circuit window is drawn.
    std::optional<Desktop::Window> showCircuit(int which);
    // Opens a menu by clicking its title and checks that it holds exactly
    // these items; gives the items' centres on the screen, or nothing if it
    // fails.
    QList<QPoint> openMenu(const QString &title, const QStringList &items);
    // Finds the menu title by its text in the menu bar.
    QString menuTitleCentreFault(const QString &title, QPoint *centre);

    QProcess m_program;
    QRect m_screen;
    Desktop::Window m_main;
    int m_menuHeight = 0;
    QPoint m_windowsFrame;

private:
    void measureWindowsFrame();
    void saveScreen();
};

#endif
