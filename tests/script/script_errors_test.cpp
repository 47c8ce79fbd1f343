// Bad scripts stop at the first bad line with "error: line N: WHAT" and exit
// status 1, keeping what earlier lines printed.
#include <gtest/gtest.h>

#include <string>

#include "script/script_run.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

// One row of the table: a script whose last line is the bad one, and the message it must end with.
// The rows hold plain pointers to string literals, so copying them into the test parameters is
// cheap and leaves nothing to free.
struct BadScript {
    // gtest takes letters, digits and underscores in the name of a parameterised case and refuses
    // the same name twice, so a new row should keep to that.
    const char* name;
    // Lines are parted by line feeds and the last has none, so each row also checks that an
    // unfinished last line is still run.
    const char* script;
    // N counts from 1.
    const char* error;  // the standard error line without its line feed

    // Wrapping the script in a std::string makes gtest print it quoted and escaped, on one line; a
    // bare pointer would print its address too. The last word-only row reads ModeWithoutAMode:
    // "mode".
    std::string Description() const { return std::string(name) + ": " + testing::PrintToString(std::string(script)); }
};

const BadScript BAD_SCRIPTS[] = {
    {"AnUnknownCommand", "bogus", "error: line 1: unknown command bogus"},
    {"AQuotedCommand", "\"create\" run", "error: line 1: unknown command create"},
    {"AnUnknownCommandAfterBlankAndCommentLines", "# comment\n\n   \ncreate run\nfly 1 2",
     "error: line 5: unknown command fly"},
    {"RecordWithoutAControl", "record ListCount", "error: line 1: no current control"},
    {"PaintAfterDestroy", "create run\ndestroy\npaint", "error: line 3: no current control"},
    {"AnUnknownMode", "create walk", "error: line 1: mode must be run|design, not walk"},
    {"ATakenName", "create run A\ncreate run A", "error: line 2: a control named A exists"},
    {"ATakenCtlName", "create run A\ncreate run ctlname=\"A\"", "error: line 2: a control named A exists"},
    {"CreateWithoutAHeight", "create run 10 10 200", "error: line 1: missing height"},
    {"CreateWithAnExtraNumber", "create run A 1 2 3 4 5", "error: line 1: expected PROP=VALUE, not 5"},
    {"UseOfAnUnknownControl", "create run\nuse B", "error: line 2: no control B"},
    {"CreateWithAnUnknownProperty", "create run Bogus=1", "error: line 1: KlovaBox has no property Bogus"},
    {"CreateWithAPropertyNotStored", "create run ListIndex=3",
     "error: line 1: the property ListIndex is not stored with a form"},
    {"CreateWithARefusedStoredValue", "create run MultiSelect=7",
     "error: line 1: the stored MultiSelect is refused with error 380"},
    {"CreateWithAWordForANumber", "create run MultiSelect=two",
     "error: line 1: a value must be a 32-bit number or a quoted text, not two"},
    {"CreateWithAPropertyWithoutValue", "create run A MultiSelect",
     "error: line 1: expected PROP=VALUE, not MultiSelect"},
    {"SetWithABadElement", "create run\nset List(x) 1", "error: line 2: bad property element in List(x)"},
    {"GetWithAnUnclosedElement", "create run\nget List(1", "error: line 2: bad property element in List(1"},
    {"SetWithoutAValue", "create run\nset ListIndex", "error: line 2: missing value"},
    {"SetBeyond32Bits", "create run\nset ListIndex 0x100000000",
     "error: line 2: a value must be a 32-bit number or a quoted text, not 0x100000000"},
    {"RemoveItemWithoutAnIndex", "create run\nremoveitem", "error: line 2: missing index"},
    {"DestroyOfAnUnknownControl", "create run\ndestroy B", "error: line 2: no control B"},
    {"ModeWithoutAMode", "mode", "error: line 1: missing mode"},
    {"PaintWithAWord", "create run\npaint now", "error: line 2: unexpected now"},
    {"ANegativeTick", "create run\ntick -1", "error: line 2: ticks -1 is outside 0 to 2147483647"},
    {"ATickThatIsNoNumber", "create run\ntick x", "error: line 2: ticks must be a number, not x"},
    {"AClickBeyond32767", "create run\nclick 5 70000", "error: line 2: y 70000 is outside -32768 to 32767"},
    {"AClickAtAText", "create run\nclick 5 \"6\"", "error: line 2: y must be a number, not 6"},
    {"AnUnterminatedText", "create run\nadditem \"open", "error: line 2: unterminated text"},
    {"AnUnknownEscape", "create run\ncall ADDLINE \"\\q\"", "error: line 2: unknown escape \\q"},
    {"AddLineWithoutAText", "create run\ncall ADDLINE", "error: line 2: missing text"},
    {"AnUnknownFunction", "create run\ncall REMOVELINE 1",
     "error: line 2: function must be ADDLINE|ADJUSTCOLOR|SELECTRANGE|GETKLOVAVERSION, not REMOVELINE"},
    {"AShortVersionBuffer", "create run\ncall GETKLOVAVERSION \"1234\"",
     "error: line 2: the GETKLOVAVERSION buffer needs at least 5 characters"},
    {"AnUnknownMessage", "create run\nsend WM_NOTHING 0", "error: line 2: unknown message WM_NOTHING"},
    {"AWParamBeyond16Bits", "create run\nsend WM_PAINT 0x10000",
     "error: line 2: wParam 0x10000 is outside -32768 to 65535"},
    {"AnUnknownScrollCode", "create run\nvscroll SB_SIDEWAYS", "error: line 2: unknown scroll code SB_SIDEWAYS"},
    {"AnUnknownKey", "create run\nkey TAB", "error: line 2: unknown key TAB"},
    {"AKeyWithAnUnknownModifier", "create run\nkey DOWN alt",
     "error: line 2: modifier must be shift|ctrl|button, not alt"},
    {"AModifierGivenTwice", "create run\nkey DOWN ctrl ctrl", "error: line 2: modifier ctrl given twice"},
    {"APressWithTheButtonAsModifier", "create run\npress 1 1 button",
     "error: line 2: modifier must be shift|ctrl, not button"},
    {"AnUnknownCursorPosition", "create run\ncursor left",
     "error: line 2: cursor position must be above|below, not left"},
    {"ARowBeforeTheLayout", "create run\nrow 0", "error: line 2: the control has laid out no rows yet"},
    {"AnUnknownRecordField", "create run\nrecord Nothing", "error: line 2: no record field Nothing"},
    {"ALineOfAnEmptyList", "create run\nline 0", "error: line 2: the list has no line 0"},
    {"ALineBeforeTheFirst", "create run\nfill 2\nline -1", "error: line 3: the list has no line -1"},
    {"ALineOfADesignModeControl", "create design\ncall ADDLINE \"x\"\nline 0", "error: line 3: the list has no line 0"},
    {"AnUnknownScrollBar", "create run\nscrollbar diagonal", "error: line 2: bar must be vert|horz, not diagonal"},
    {"AScreenshotOfAnUnknownWindow", "create run\nscreenshot x.png window",
     "error: line 2: window must be control|form, not window"},
    {"LoadOfAMissingFile", "create run\nload no-such-file.txt",
     "error: line 2: cannot read no-such-file.txt: No such file or directory"},
    {"LoadOfAFolder", "create run\nload .", "error: line 2: cannot read .: Is a directory"},
    {"AFillBeyondAnyNumber", "create run\nfill 99999999999999",
     "error: line 2: count 99999999999999 is outside 0 to 2147483647"},
    {"ATickBeyondAnyNumber", "create run\ntick -0x100000000000",
     "error: line 2: ticks -0x100000000000 is outside 0 to 2147483647"},
    {"ATabStopThatIsNoNumber", "create run\ntabstops 8 x", "error: line 2: tab stop must be a number, not x"},
};

// Needs no state of its own, since RunScriptText sets up and removes a directory for each script.
class BadScriptTest : public testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, StopsWithTheLineAndWhatIsWrong) {
    // Runs in strict mode, the default of RunScriptText. The fresh directory is what makes
    // no-such-file.txt surely missing, and "." a folder that exists.
    script_test::ScriptRun run = script_test::RunScriptText(GetParam().script);
    // The whole error output is compared, so a second message, or a run that went on past the bad
    // line and complained again, would fail here too. Standard output is left unchecked; the test
    // further down looks at that.
    EXPECT_EQ(run.err, std::string(GetParam().error) + "\n");
    EXPECT_EQ(run.status, 1);
}

// Makes one test of each row, so a failing script is reported by itself and the others still run.
INSTANTIATE_TEST_SUITE_P(Table, BadScriptTest, testing::ValuesIn(BAD_SCRIPTS), test_support::CaseNames{});

TEST(BadScript, WhatEarlierLinesPrintedStaysAndNothingLaterRuns) {
    script_test::ScriptRun run = script_test::RunScriptText("create run\nfill 2\nrecord Nothing\nfill 3\n");
    // Answers printed before the error must survive it, as a reader needs them to see how far the
    // script came.
    EXPECT_EQ(run.out, "create Klova1 = 0\nfill = 2\n");
    EXPECT_EQ(run.status, 1);
}

// Draws the line between two kinds of failure. A command the script cannot carry out stops it with
// status 1, while a call that reaches the control and is answered with an error number has done
// its work: the number is printed as the answer and the script goes on.
TEST(BadScript, AnAnswerOfTheControlIsNoScriptError) {
    script_test::ScriptRun run = script_test::RunScriptText("create run\ncall ADJUSTCOLOR 3 0 0 0\n");
    // 30003 is the control's own answer to these arguments, printed like any other result.
    EXPECT_EQ(run.out, "create Klova1 = 0\nADJUSTCOLOR = 30003\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
