# SPDX-FileCopyrightText: 2026 The Voltwise developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes where the forms place every window and element, for the tests and
# scripts that drive the program from outside, one line each:
#   WINDOW ELEMENT LEFT TOP WIDTH HEIGHT
# An element's rectangle is in its window's client area, below the menu bar
# where there is one; a window's own line gives the screen position of its
# frame and the size of its client area.
# Usage: cmake -DOUTPUT=FILE -DWINDOWS=NAME:FORM[+FORM...],... -P formgeometry.cmake
# A window built from several forms (a circuit window: the common elements
# and its own) lists them all.
cmake_minimum_required(VERSION 3.25)

set(number "(-?[0-9]+)")
set(rect_pattern "<rect><x>${number}</x><y>${number}</y><width>${number}</width><height>${number}</height></rect>")
set(point_pattern "<point><x>${number}</x><y>${number}</y></point>")

set(table "# window element left top width height\n")
string(REPLACE "," ";" windows "${WINDOWS}")
foreach(entry IN LISTS windows)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 window)
    list(GET entry 1 forms)
    string(REPLACE "+" ";" forms "${forms}")
    set(position "")
    set(size "")
    set(elements "")
    foreach(form IN LISTS forms)
        file(STRINGS "${form}" lines)
        set(widgets 0)
        foreach(line IN LISTS lines)
            if(line MATCHES "<widget class=\"[^\"]*\" name=\"([^\"]*)\"")
                set(widget "${CMAKE_MATCH_1}")
                math(EXPR widgets "${widgets} + 1")
            elseif(line MATCHES "name=\"windowPosition\".*${point_pattern}")
                set(position "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
            elseif(line MATCHES "name=\"geometry\".*${rect_pattern}")
                if(widgets EQUAL 1)
                    set(size "${CMAKE_MATCH_3} ${CMAKE_MATCH_4}")
                else()
                    string(APPEND elements "${window} ${widget} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} "
                                           "${CMAKE_MATCH_3} ${CMAKE_MATCH_4}\n")
                endif()
            endif()
        endforeach()
    endforeach()
    if(NOT position OR NOT size)
        message(FATAL_ERROR "The forms of ${window} (${forms}) give no window position or size")
    endif()
    string(APPEND table "${window} ${window} ${position} ${size}\n${elements}")
endforeach()
file(WRITE "${OUTPUT}" "${table}")
