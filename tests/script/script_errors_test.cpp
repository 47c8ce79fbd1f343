// Bad scripts stop at the first bad line with "error: line N: WHAT" and exit
// status 1, keeping what earlier lines printed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "script/script_run.h"

namespace {

struct BadScript {
    const char* script;
    const char* error;  // the standard error line without its line feed
};

const BadScript kBadScripts[] = {
    {"bogus", "error: line 1: unknown command bogus"},
    {"\"create\" run", "error: line 1: unknown command create"},
    {"# comment\n\n   \ncreate run\nfly 1 2", "error: line 5: unknown command fly"},
    {"record ListCount", "error: line 1: no current control"},
    {"create run\ndestroy\npaint", "error: line 3: no current control"},
    {"create walk", "error: line 1: mode must be run|design, not walk"},
    {"create run A\ncreate run A", "error: line 2: a control named A exists"},
    {"create run A\ncreate run ctlname=\"A\"", "error: line 2: a control named A exists"},
    {"create run 10 10 200", "error: line 1: missing height"},
    {"create run A 1 2 3 4 5", "error: line 1: expected PROP=VALUE, not 5"},
    {"create run\nuse B", "error: line 2: no control B"},
    {"create run Bogus=1", "error: line 1: KlovaBox has no property Bogus"},
    {"create run ListIndex=3", "error: line 1: the property ListIndex is not stored with a form"},
    {"create run MultiSelect=7", "error: line 1: the stored MultiSelect is refused with error 380"},
    {"create run MultiSelect=two", "error: line 1: a value must be a 32-bit number or a quoted text, not two"},
    {"create run A MultiSelect", "error: line 1: expected PROP=VALUE, not MultiSelect"},
    {"create run\nset List(x) 1", "error: line 2: bad property element in List(x)"},
    {"create run\nget List(1", "error: line 2: bad property element in List(1"},
    {"create run\nset ListIndex", "error: line 2: missing value"},
    {"create run\nset ListIndex 0x100000000",
     "error: line 2: a value must be a 32-bit number or a quoted text, not 0x100000000"},
    {"create run\nremoveitem", "error: line 2: missing index"},
    {"create run\ndestroy B", "error: line 2: no control B"},
    {"mode", "error: line 1: missing mode"},
    {"create run\npaint now", "error: line 2: unexpected now"},
    {"create run\ntick -1", "error: line 2: ticks -1 is outside 0 to 2147483647"},
    {"create run\ntick x", "error: line 2: ticks must be a number, not x"},
    {"create run\nclick 5 70000", "error: line 2: y 70000 is outside -32768 to 32767"},
    {"create run\nclick 5 \"6\"", "error: line 2: y must be a number, not 6"},
    {"create run\nadditem \"open", "error: line 2: unterminated text"},
    {"create run\ncall ADDLINE \"\\q\"", "error: line 2: unknown escape \\q"},
    {"create run\ncall ADDLINE", "error: line 2: missing text"},
    {"create run\ncall REMOVELINE 1",
     "error: line 2: function must be ADDLINE|ADJUSTCOLOR|SELECTRANGE|GETKLOVAVERSION, not REMOVELINE"},
    {"create run\ncall GETKLOVAVERSION \"1234\"",
     "error: line 2: the GETKLOVAVERSION buffer needs at least 5 characters"},
    {"create run\nsend WM_NOTHING 0", "error: line 2: unknown message WM_NOTHING"},
    {"create run\nsend WM_PAINT 0x10000", "error: line 2: wParam 0x10000 is outside -32768 to 65535"},
    {"create run\nvscroll SB_SIDEWAYS", "error: line 2: unknown scroll code SB_SIDEWAYS"},
    {"create run\nkey TAB", "error: line 2: unknown key TAB"},
    {"create run\nkey DOWN alt", "error: line 2: modifier must be shift|ctrl|button, not alt"},
    {"create run\nkey DOWN ctrl ctrl", "error: line 2: modifier ctrl given twice"},
    {"create run\npress 1 1 button", "error: line 2: modifier must be shift|ctrl, not button"},
    {"create run\ncursor left", "error: line 2: cursor position must be above|below, not left"},
    {"create run\nrow 0", "error: line 2: the control has laid out no rows yet"},
    {"create run\nrecord Nothing", "error: line 2: no record field Nothing"},
    {"create run\nline 0", "error: line 2: the list has no line 0"},
    {"create run\nfill 2\nline -1", "error: line 3: the list has no line -1"},
    {"create design\ncall ADDLINE \"x\"\nline 0", "error: line 3: the list has no line 0"},
    {"create run\nscrollbar diagonal", "error: line 2: bar must be vert|horz, not diagonal"},
    {"create run\nscreenshot x.png window", "error: line 2: window must be control|form, not window"},
    {"create run\nload no-such-file.txt", "error: line 2: cannot read no-such-file.txt"},
    {"create run\ntabstops 8 x", "error: line 2: tab stop must be a number, not x"},
};

void PrintTo(const BadScript& bad, std::ostream* out) {
    *out << testing::PrintToString(std::string(bad.script));
}

class BadScriptTest : public testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, StopsWithTheLineAndWhatIsWrong) {
    script_test::ScriptRun run = script_test::RunScriptText(GetParam().script);
    EXPECT_EQ(run.err, std::string(GetParam().error) + "\n");
    EXPECT_EQ(run.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, BadScriptTest, testing::ValuesIn(kBadScripts));

TEST(BadScript, WhatEarlierLinesPrintedStaysAndNothingLaterRuns) {
    script_test::ScriptRun run = script_test::RunScriptText("create run\nfill 2\nrecord Nothing\nfill 3\n");
    EXPECT_EQ(run.out, "create Klova1 = 0\nfill = 2\n");
    EXPECT_EQ(run.status, 1);
}

TEST(BadScript, AnAnswerOfTheControlIsNoScriptError) {
    script_test::ScriptRun run = script_test::RunScriptText("create run\ncall ADJUSTCOLOR 3 0 0 0\n");
    EXPECT_EQ(run.out, "create Klova1 = 0\nADJUSTCOLOR = 30003\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
