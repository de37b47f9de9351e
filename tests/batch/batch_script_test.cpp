/*
 * Checks how a batch file becomes a script: TextLines splits the text, SplitBatchLines sorts the
 * lines into head, repeat block and tail and notes a VBScript batch, and ComposeBatchScript writes
 * the head once, the repeat block once per drawing with its placeholders filled in, then the tail.
 * NeedsOutputFolder tells whether the repeat block uses the output folder. The last test runs the
 * same path on the sample shipped in the distribution folder.
 */
#include "batch/batch_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/codepage.h"
#include "base/text.h"
#include "batch/batch_file.h"

namespace tolvane {
namespace {

BatchFile BatchOf(const std::string& text) { return SplitBatchLines(TextLines(text)); }

TEST(BatchFile, MarkersAreWholeUpperCasedLinesAndCommentsAreNeverCopied) {
  struct Case {
    const char* text;
    const char* head;
    const char* repeat;
    const char* tail;
    bool vbscript;
  };
  // A marker counts only as a whole line, in any case, with no blank around it; lines starting
  // with ";" or "'" are dropped but kept after a blank; each kept line ends in CR-LF; a tail
  // before the first REPEAT still goes to the tail, and a second REPEAT adds to the repeat block.
  const Case cases[] = {
      {"a\n[repeat]\nb\n[End Repeat]\nc\n", "a\r\n", "b\r\n", "c\r\n", false},
      {" [REPEAT]\nb\n", " [REPEAT]\r\nb\r\n", "", "", false},
      {"[REPEAT] \nb\n", "[REPEAT] \r\nb\r\n", "", "", false},
      {";c\n'c\n 'kept\n[REPEAT]\n;c\nb\n", " 'kept\r\n", "b\r\n", "", false},
      {"[vbscript]\nx\n", "x\r\n", "", "", true},
      {"[END REPEAT]\nt\n[REPEAT]\nr1\n[END REPEAT]\n[REPEAT]\nr2\n", "", "r1\r\nr2\r\n", "t\r\n",
       false},
      {"a\n\n[REPEAT]\n\n", "a\r\n\r\n", "\r\n", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BatchFile batch = BatchOf(c.text);
    EXPECT_EQ(batch.head, c.head);
    EXPECT_EQ(batch.repeat, c.repeat);
    EXPECT_EQ(batch.tail, c.tail);
    EXPECT_EQ(batch.vbscript, c.vbscript);
  }
}

TEST(BatchFile, LinesEndAtCrLfCrOrLf) {
  // A CR-LF pair is one break; a final break adds no empty line, but an empty line before it
  // stays.
  EXPECT_EQ(TextLines("a\r\nb\rc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(TextLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(TextLines("").empty());
}

TEST(BatchScript, AHeadAloneIsWrittenOnceWhateverTheNumberOfDrawings) {
  // Without a REPEAT marker every line goes to the head, written once.
  BatchFile batch = BatchOf("_OPEN\n_QUIT\n");
  EXPECT_EQ(ComposeBatchScript(batch, {"C:\\a.dwg", "C:\\b.dwg"}, ""), "_OPEN\r\n_QUIT\r\n");
}

TEST(BatchScript, DrawingsRunInTheirOrderWithTheirPlaceholdersFilledIn) {
  // $FI and $FC are the 1-based position and the count, $FN the name without extension, $EX the
  // extension, $FD the folder with its backslash, $FP the whole path and $FS the output folder
  // passed in.
  BatchFile batch = BatchOf("[REPEAT]\n$FI/$FC $FN.$EX in $FD ($FP) to $FS$FN.pdf\n");
  std::string script = ComposeBatchScript(
      batch, {"C:\\図面\\a.dwg", "C:\\図面\\B.DWG", "C:\\図面\\c.dwg"}, "D:\\出力\\");
  EXPECT_EQ(script,
            "1/3 a.dwg in C:\\図面\\ (C:\\図面\\a.dwg) to D:\\出力\\a.pdf\r\n"
            "2/3 B.DWG in C:\\図面\\ (C:\\図面\\B.DWG) to D:\\出力\\B.pdf\r\n"
            "3/3 c.dwg in C:\\図面\\ (C:\\図面\\c.dwg) to D:\\出力\\c.pdf\r\n");
}

TEST(BatchScript, PlaceholdersOutsideTheRepeatBlockAreWrittenUnchanged) {
  BatchFile batch = BatchOf("head $FS $FN\n[REPEAT]\n$FN\n[END REPEAT]\ntail $FS $FI\n");
  // Only the repeat block is looked at, so $FS in the head and tail asks for no folder.
  EXPECT_FALSE(NeedsOutputFolder(batch));
  EXPECT_EQ(ComposeBatchScript(batch, {"C:\\a.dwg"}, ""), "head $FS $FN\r\na\r\ntail $FS $FI\r\n");
  EXPECT_TRUE(NeedsOutputFolder(BatchOf("[REPEAT]\n$FS\n")));
}

// A drawing's name may hold characters CP932 lacks: inside a literal of a VBScript batch they
// are joined to it, so the script names the very file; elsewhere, and in a CAD script, the text
// is written as it is.
TEST(BatchScript, AVbScriptBatchEscapesWhatItFillsIntoALiteral) {
  BatchFile batch = BatchOf(
      "[VBSCRIPT]\n[REPEAT]\nAcad.Open \"$FD\" & \"$FN.$EX\" ' $FN\nn = \"\"\"$FN\" : m = $FI\n");
  // In a VBScript batch each character CP932 lacks ends the literal, is joined as ChrW of its code
  // point, and a new literal opens; a doubled quote stays inside the literal, and text outside
  // quotes, as after the "'", is written as it is.
  EXPECT_EQ(ComposeBatchScript(batch, {"C:\\图面\\a€.dwg"}, ""),
            "Acad.Open \"C:\\\" & ChrW(22270) & \"面\\\" & \"a\" & ChrW(8364) & \".dwg\" ' a€\r\n"
            "n = \"\"\"a\" & ChrW(8364) & \"\" : m = 1\r\n");
  batch.vbscript = false;
  EXPECT_EQ(ComposeBatchScript(batch, {"C:\\图面\\a€.dwg"}, ""),
            "Acad.Open \"C:\\图面\\\" & \"a€.dwg\" ' a€\r\nn = \"\"\"a€\" : m = 1\r\n");
}

TEST(BatchScript, CloseBecomesASemicolonInTheLastBlockOfACadScriptOnly) {
  // Upper-case CLOSE from the batch's text in the last drawing's block becomes ";" in a CAD
  // script; lower-case close and VBScript batches keep theirs.
  const std::string repeat = "[REPEAT]\n_OPEN $FP\nclose\nCLOSE\n";
  std::vector<std::string> drawings = {"C:\\a.dwg", "C:\\b.dwg"};
  EXPECT_EQ(ComposeBatchScript(BatchOf(repeat), drawings, ""),
            "_OPEN C:\\a.dwg\r\nclose\r\nCLOSE\r\n_OPEN C:\\b.dwg\r\nclose\r\n;\r\n");
  EXPECT_EQ(ComposeBatchScript(BatchOf("[VBSCRIPT]\n" + repeat), drawings, ""),
            "_OPEN C:\\a.dwg\r\nclose\r\nCLOSE\r\n_OPEN C:\\b.dwg\r\nclose\r\nCLOSE\r\n");
}

// A path is the user's, not the batch's: neither a placeholder nor "CLOSE" inside it is touched.
TEST(BatchScript, FilledInPathsAreNeverRewritten) {
  BatchFile batch = BatchOf("[REPEAT]\n$FP|$FN|CLOSE\n");
  // The CLOSE that ends the batch's line still becomes ";", while CLOSED and the placeholders
  // inside the path stay.
  EXPECT_EQ(ComposeBatchScript(batch, {"C:\\CLOSED\\$FN$EX.dwg"}, ""),
            "C:\\CLOSED\\$FN$EX.dwg|$FN$EX|;\r\n");
}

TEST(BatchScript, EmptyPiecesAreNotWritten) {
  // An empty repeat block writes nothing per drawing, while an empty head line still writes its
  // CR-LF.
  EXPECT_EQ(ComposeBatchScript(BatchOf("[REPEAT]\n[END REPEAT]\n"), {"C:\\a.dwg"}, ""), "");
  EXPECT_EQ(ComposeBatchScript(BatchOf("\n[REPEAT]\n$FN\n"), {"C:\\a.dwg"}, ""), "\r\na\r\n");
}

TEST(BatchScript, TheDeliveredSampleOpensEveryDrawingAndLeavesTheLastOneOpen) {
  std::ifstream file(std::string(TOLVANE_DIST_DIR) + "/CommonFiles/Batch/監査.TXT",
                     std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The sample is stored in CP932 and is decoded before its lines are split.
  BatchFile batch = SplitBatchLines(TextLines(Cp932ToUtf8(bytes)));
  // The sample quotes each path, so a path with blanks stays one argument; its last CLOSE becomes
  // ";", leaving the last drawing open.
  EXPECT_EQ(ComposeBatchScript(batch, {"C:\\a.dwg", "C:\\b.dwg"}, ""),
            "FILEDIA 0\r\n"
            "_OPEN \"C:\\a.dwg\"\r\n_AUDIT _Y\r\n_QSAVE\r\nCLOSE\r\n"
            "_OPEN \"C:\\b.dwg\"\r\n_AUDIT _Y\r\n_QSAVE\r\n;\r\n"
            "FILEDIA 1\r\n");
}


}  // namespace
}  // namespace tolvane
