// The per-control record that the host allocates and keeps: its layout is an
// interface with the host, every byte at its position.
#pragma once

#include <bit>
#include <cstddef>

#include "host/vbapi.h"
#include "store/block_record.h"

static_assert(std::endian::native == std::endian::little, "the record is little-endian");

constexpr DWORD RECORD_BYTES = 4324;
constexpr INT16 MAX_TAB_STOPS = 20;
constexpr std::size_t TEMP_FILE_NAME_BYTES = 144;

#pragma pack(push, 1)
struct ControlRecord {
    BYTE MultiSelect;
    LONG ItemHeightTwips;
    BYTE Reserved5[2];
    LONG ListCount;
    LONG TopIndex;
    HFONT Font;
    LONG ListIndex;
    BOOL HScroll;
    BOOL NoResize;
    BYTE Reserved25[4];
    INT16 CurrentBlock;
    WORD LastBlockFill;
    INT16 LastBlock;
    LONG AnchorIndex;
    BYTE Reserved39[4];
    HSZ Tabs;
    BYTE ListStyle;
    LONG BlockPos[MAX_BLOCKS];
    HGLOBAL BlockBuffer;
    BYTE Reserved4050[8];
    INT16 MaxLineLength;
    INT16 WidestLineChars;
    WORD TimerId;
    INT16 VisibleRows;
    WORD OptionFlags;
    WORD SizeChanged;
    WORD HasFocus;
    WORD LayoutChanged;
    INT16 TabCount;
    INT16 TabStops[MAX_TAB_STOPS];
    INT16 TabStopPixels[MAX_TAB_STOPS];
    WORD TabsChanged;
    BYTE Reserved4158[2];
    WORD RowHeight;
    char TempFileName[TEMP_FILE_NAME_BYTES];
    INT16 FileHandle;
    COLORREF ShadowLineColor;
    COLORREF LightLineColor;
    BYTE Reserved4316[8];
};
#pragma pack(pop)

static_assert(sizeof(ControlRecord) == RECORD_BYTES);
static_assert(offsetof(ControlRecord, MultiSelect) == 0);
static_assert(offsetof(ControlRecord, ItemHeightTwips) == 1);
static_assert(offsetof(ControlRecord, Reserved5) == 5);
static_assert(offsetof(ControlRecord, ListCount) == 7);
static_assert(offsetof(ControlRecord, TopIndex) == 11);
static_assert(offsetof(ControlRecord, Font) == 15);
static_assert(offsetof(ControlRecord, ListIndex) == 17);
static_assert(offsetof(ControlRecord, HScroll) == 21);
static_assert(offsetof(ControlRecord, NoResize) == 23);
static_assert(offsetof(ControlRecord, Reserved25) == 25);
static_assert(offsetof(ControlRecord, CurrentBlock) == 29);
static_assert(offsetof(ControlRecord, LastBlockFill) == 31);
static_assert(offsetof(ControlRecord, LastBlock) == 33);
static_assert(offsetof(ControlRecord, AnchorIndex) == 35);
static_assert(offsetof(ControlRecord, Reserved39) == 39);
static_assert(offsetof(ControlRecord, Tabs) == 43);
static_assert(offsetof(ControlRecord, ListStyle) == 47);
static_assert(offsetof(ControlRecord, BlockPos) == 48);
static_assert(offsetof(ControlRecord, BlockBuffer) == 4048);
static_assert(offsetof(ControlRecord, Reserved4050) == 4050);
static_assert(offsetof(ControlRecord, MaxLineLength) == 4058);
static_assert(offsetof(ControlRecord, WidestLineChars) == 4060);
static_assert(offsetof(ControlRecord, TimerId) == 4062);
static_assert(offsetof(ControlRecord, VisibleRows) == 4064);
static_assert(offsetof(ControlRecord, OptionFlags) == 4066);
static_assert(offsetof(ControlRecord, SizeChanged) == 4068);
static_assert(offsetof(ControlRecord, HasFocus) == 4070);
static_assert(offsetof(ControlRecord, LayoutChanged) == 4072);
static_assert(offsetof(ControlRecord, TabCount) == 4074);
static_assert(offsetof(ControlRecord, TabStops) == 4076);
static_assert(offsetof(ControlRecord, TabStopPixels) == 4116);
static_assert(offsetof(ControlRecord, TabsChanged) == 4156);
static_assert(offsetof(ControlRecord, Reserved4158) == 4158);
static_assert(offsetof(ControlRecord, RowHeight) == 4160);
static_assert(offsetof(ControlRecord, TempFileName) == 4162);
static_assert(offsetof(ControlRecord, FileHandle) == 4306);
static_assert(offsetof(ControlRecord, ShadowLineColor) == 4308);
static_assert(offsetof(ControlRecord, LightLineColor) == 4312);
static_assert(offsetof(ControlRecord, Reserved4316) == 4316);

// The control's record as the host holds it now, or nullptr when the handle
// names none. Valid until the host may move its memory (the next call to it).
ControlRecord* DerefControlRecord(HCTL control);
