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
    BYTE MultiSelect;                         // selection mode: 0 None, 1 Simple, 2 Extended; the host stores it
    LONG ItemHeightTwips;                     // row height for the host's measure-item notification; 0 stands for 195
    BYTE Reserved5[2];                        // unused
    LONG ListCount;                           // lines in the list; the host reads it from here
    LONG TopIndex;                            // line drawn in the top row; the host reads and stores it
    HFONT Font;                               // font from WM_SETFONT; 0 draws with the system font
    LONG ListIndex;                           // caret line, on which List, Selected and ItemData act; the host's too
    BOOL HScroll;                             // a horizontal scroll bar is wanted; the host stores it
    BOOL NoResize;                            // nonzero keeps the window's height instead of fitting whole rows
    BYTE Reserved25[4];                       // unused
    INT16 CurrentBlock;                       // block now in the block buffer; NO_BLOCK after a failed read
    WORD LastBlockFill;                       // lines in the last block, 0 to 5000
    INT16 LastBlock;                          // highest block in use
    LONG AnchorIndex;                         // fixed end of a range selection
    BYTE Reserved39[4];                       // unused
    HSZ Tabs;                                 // the Tabs text as a host string; the host stores it
    BYTE ListStyle;                           // row style: 0 Standard, 1 Three D; the host stores it
    LONG BlockPos[MAX_BLOCKS];                // list-file position of each block's stored copy
    HGLOBAL BlockBuffer;                      // movable memory holding the current block
    BYTE Reserved4050[8];                     // unused
    INT16 MaxLineLength;                      // longest line stored since creation, at least 20; sizes fetch buffers
    INT16 WidestLineChars;                    // longest line's width in columns; sets the horizontal range
    WORD TimerId;                             // drag timer's id as SetTimer answered it
    INT16 VisibleRows;                        // whole rows that fit the window; 0 until the first layout
    WORD OptionFlags;                         // bits of LM_SETOPTIONS; only LO_FREETOPINDEX means anything
    WORD SizeChanged;                         // WM_SIZE came since the last layout
    WORD HasFocus;                            // 1 while the control has the input focus
    WORD LayoutChanged;                       // the next paint must lay out the rows and the horizontal bar again
    INT16 TabCount;                           // tab stops in use, 0 to 20
    INT16 TabStops[MAX_TAB_STOPS];            // tab stops in columns
    INT16 TabStopPixels[MAX_TAB_STOPS];       // the same stops in pixels, as the last paint drew them
    WORD TabsChanged;                         // the next paint converts TabStops to pixels first
    BYTE Reserved4158[2];                     // unused
    WORD RowHeight;                           // row height in pixels from the last layout
    char TempFileName[TEMP_FILE_NAME_BYTES];  // path of the list file, zero-terminated
    INT16 FileHandle;                         // open list file; negative after a failed open
    COLORREF ShadowLineColor;                 // Three D line just above each row boundary
    COLORREF LightLineColor;                  // Three D line just below each row boundary
    BYTE Reserved4316[8];                     // unused, up to the registered size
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
// Inline: every handler and every append starts here.
inline ControlRecord* DerefControlRecord(HCTL control) {
    const SEGPTR address = HostDerefControl(control);
    if (address == 0) {
        return nullptr;
    }
    return static_cast<ControlRecord*>(MapSL(address, sizeof(ControlRecord)));
}
