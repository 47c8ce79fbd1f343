// The control's property list: one row per property, in the order of the
// property numbers (a row's position is its number, which the host passes
// in wParam and which compiled programs and the fuzzer's actions keep).
// Everything else about a property is generated from here: its PROPERTY_
// number, PROPERTY_COUNT, the host's property list and the info records of
// the control's own properties (host/model_tables.cpp), the names the fuzz
// seeds look up.
//
//   STANDARD(ID, "Name", k)   the host's standard property k
//   OWN(ID, "Name", flags, data position, (enumerated texts...))
//       one of the control's own: flags and data position as the host reads
//       them (host/model_tables.cpp names the flag sets); the position is
//       RECORD(field) or NOT_IN_RECORD. A property that the host stores in
//       or reads from the record must lie below byte 256 of it, as the
//       position is one byte; model_tables.cpp checks that at compile time.
//
// A new property of the control's own takes a row here, its field in
// ControlRecord when the host keeps it there, and its handler in
// host/property_handlers.cpp when the control answers or is told of it.
#pragma once

#include <string_view>

#include "view/win16.h"

#define KLOVA_PROPERTIES(STANDARD, OWN)                                                            \
    STANDARD(CTLNAME, "CtlName", 0)                                                                \
    STANDARD(BACKCOLOR, "BackColor", 3)                                                            \
    STANDARD(DRAGICON, "DragIcon", 22)                                                             \
    STANDARD(DRAGMODE, "DragMode", 21)                                                             \
    STANDARD(ENABLED, "Enabled", 9)                                                                \
    STANDARD(FONTBOLD, "FontBold", 14)                                                             \
    STANDARD(FONTITALIC, "FontItalic", 15)                                                         \
    STANDARD(FONTNAME, "FontName", 13)                                                             \
    STANDARD(FONTSIZE, "FontSize", 18)                                                             \
    STANDARD(FONTSTRIKETHRU, "FontStrikethru", 16)                                                 \
    STANDARD(FONTUNDERLINE, "FontUnderline", 17)                                                   \
    STANDARD(FORECOLOR, "ForeColor", 4)                                                            \
    STANDARD(HEIGHT, "Height", 8)                                                                  \
    STANDARD(HELPCONTEXTID, "HelpContextID", 31)                                                   \
    STANDARD(INDEX, "Index", 1)                                                                    \
    STANDARD(LEFT, "Left", 5)                                                                      \
    STANDARD(MOUSEPOINTER, "MousePointer", 11)                                                     \
    OWN(MULTISELECT, "MultiSelect", SAVED_DESIGN_ENUM, RECORD(MultiSelect),                        \
        ("0 - None", "1 - Simple", "2 - Extended"))                                                \
    STANDARD(TABINDEX, "TabIndex", 19)                                                             \
    STANDARD(TABSTOP, "TabStop", 24)                                                               \
    STANDARD(TAG, "Tag", 25)                                                                       \
    STANDARD(TOP, "Top", 6)                                                                        \
    STANDARD(VISIBLE, "Visible", 10)                                                               \
    STANDARD(WIDTH, "Width", 7)                                                                    \
    STANDARD(HWND, "hWnd", 2)                                                                      \
    OWN(LISTINDEX, "ListIndex", RUN_TIME_VALUE, RECORD(ListIndex), ())                             \
    OWN(TOPINDEX, "TopIndex", RUN_TIME_VALUE, RECORD(TopIndex), ())                                \
    OWN(LIST, "List", SUPPLIED_ARRAY | DATA_TEXT, NOT_IN_RECORD, ())                               \
    OWN(LISTCOUNT, "ListCount", READ_ONLY_RECORD_VALUE, RECORD(ListCount), ())                     \
    /* The host never reads NewIndex from the record; its position is ListCount's all the same. */ \
    OWN(NEWINDEX, "NewIndex", READ_ONLY_SUPPLIED_VALUE, RECORD(ListCount), ())                     \
    OWN(SELECTED, "Selected", SUPPLIED_ARRAY | DATA_LONG, NOT_IN_RECORD, ())                       \
    OWN(ITEMDATA, "ItemData", SUPPLIED_ARRAY | DATA_LONG, NOT_IN_RECORD, ())                       \
    OWN(HSCROLL, "HScroll", SAVED_VALUE | DATA_BOOLEAN, RECORD(HScroll), ())                       \
    STANDARD(PARENT, "Parent", 20)                                                                 \
    OWN(TABS, "Tabs", SAVED_VALUE | DATA_TEXT, RECORD(Tabs), ())                                   \
    OWN(NORESIZE, "NoResize", SAVED_VALUE | DATA_BOOLEAN, RECORD(NoResize), ())                    \
    OWN(LISTSTYLE, "ListStyle", SAVED_DESIGN_ENUM, RECORD(ListStyle), ("Standard", "Three D"))

// The positions, counted by the rows.
struct PropertyPositions {
#define KLOVA_PROPERTY_POSITION(id, ...) POSITION_##id,
    enum : WPARAM { KLOVA_PROPERTIES(KLOVA_PROPERTY_POSITION, KLOVA_PROPERTY_POSITION) POSITION_COUNT };
#undef KLOVA_PROPERTY_POSITION
};

// Property numbers: PROPERTY_CTLNAME, PROPERTY_LIST, ...
#define KLOVA_PROPERTY_NUMBER(id, ...) constexpr WPARAM PROPERTY_##id = PropertyPositions::POSITION_##id;
KLOVA_PROPERTIES(KLOVA_PROPERTY_NUMBER, KLOVA_PROPERTY_NUMBER)
#undef KLOVA_PROPERTY_NUMBER

constexpr int PROPERTY_COUNT = PropertyPositions::POSITION_COUNT;

// The property names, by number.
#define KLOVA_PROPERTY_NAME(id, name, ...) name,
constexpr std::string_view PROPERTY_NAMES[PROPERTY_COUNT] = {
    KLOVA_PROPERTIES(KLOVA_PROPERTY_NAME, KLOVA_PROPERTY_NAME)};
#undef KLOVA_PROPERTY_NAME
