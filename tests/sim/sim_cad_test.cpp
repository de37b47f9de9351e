/*
 * Drives the simulated CAD's command line the way a user or the palette would, then checks the
 * prompt, the history of finished lines, system variables, layers, objects and the view. Input
 * arrives by typing, by posting strings that carry caret escapes, by clicking points, and by
 * pressing Enter, Space, Backspace or Escape. Every test builds its own SimCad, so no state
 * carries from one test to the next. Within a test the order of posts matters, because each post
 * answers the prompt the one before it left. ParseListing reads the -LAYER ? listing back field by
 * field, so the layout of the listing is checked the way a reader of that text would take it
 * apart.
 */
#include "sim/sim_cad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "base/number.h"
#include "base/text.h"

namespace tolvane::sim {
namespace {

// The option prompt -LAYER shows between options; a test compares against it to know that -LAYER
// is waiting for its next option.
constexpr char kLayerOptions[] =
    "ｵﾌﾟｼｮﾝを入力 [?/作成(M)/設定(S)/新規作成(N)/オン(ON)/オフ(OFF)/色(C)/線種(L)/線の太さ(LW)/"
    "印刷(P)/フリーズ(F)/フリーズ解除(T)/ロック(LO)/ロック解除(U)/状態(A)]:";
// CHPROP shows this prompt once its objects are chosen, and shows it again after a layer name has
// been refused.
constexpr char kPropertyPrompt[] =
    "変更するプロパティを入力 [色(C)/画層(LA)/線種(LT)/線種尺度(S)/線の太さ(LW)/厚さ(T)/印刷スタイル(PL)]:";
// LINE's next-point prompt without the close option, which only appears once two segments exist.
constexpr char kNextPoint[] = "次の点を指定 または [元に戻す(U)]:";

// True only when some finished line equals the given text exactly; a line that merely contains it
// does not count.
bool HistoryHas(const SimCad& cad, const std::string& line) {
  const auto& history = cad.History();
  return std::find(history.begin(), history.end(), line) != history.end();
}

// Sets only the name, so every other field keeps CadLayer's defaults.
CadLayer Layer(std::string name) {
  CadLayer layer;
  layer.name = std::move(name);
  return layer;
}

// A two-point LINE on layer "0" unless another layer is given; AddObject returns the id that later
// lookups use.
CadObject Line(CadPoint from, CadPoint to, std::string layer = "0") {
  CadObject object;
  object.kind = "LINE";
  object.layer = std::move(layer);
  object.points = {from, to};
  return object;
}

TEST(SimCadTest, ShowsThePromptWithTheTypedTextAndKeepsFinishedLines) {
  SimCad cad;
  // A fresh simulator shows the idle prompt with nothing typed; Line() is the prompt followed by
  // the typed text.
  EXPECT_EQ(cad.Line(), "ｺﾏﾝﾄﾞ: ");
  EXPECT_TRUE(cad.Idle());
  // Backspace with nothing typed changes nothing; the second Backspace removes only the X.
  cad.Backspace();
  cad.Type("LINEX");
  cad.Backspace();
  EXPECT_EQ(cad.Line(), "ｺﾏﾝﾄﾞ: LINE");
  // Enter runs LINE. Both CMDNAMES and CMDACTIVE report it, and the variable name is accepted in
  // lower case as well as upper.
  cad.Enter();
  EXPECT_EQ(cad.Line(), "1 点目を指定: ");
  EXPECT_EQ(cad.RunningCommand(), "LINE");
  EXPECT_EQ(cad.GetVar("cmdnames"), "LINE");
  EXPECT_EQ(cad.GetVar("CMDACTIVE"), "1");
  cad.Type("1,2");
  // Escape cancels in the middle of entry: history keeps the prompt with the half-typed point,
  // then the cancel mark, and the typed buffer empties.
  cad.Escape();
  EXPECT_TRUE(cad.Idle());
  EXPECT_EQ(cad.Typed(), "");
  EXPECT_EQ(cad.GetVar("CMDACTIVE"), "0");
  EXPECT_EQ(cad.History(),
            (std::vector<std::string>{"ｺﾏﾝﾄﾞ: LINE", "1 点目を指定: 1,2", "*キャンセル*"}));
  // Enter on nothing at the idle prompt runs the last command again.
  cad.Space();
  // Space acts as Enter here. The repeated run records the bare idle prompt with its trailing
  // blank trimmed, unlike the "ｺﾏﾝﾄﾞ: LINE" line above.
  EXPECT_EQ(cad.RunningCommand(), "LINE");
  EXPECT_EQ(cad.History().back(), "ｺﾏﾝﾄﾞ:");
}

TEST(SimCadTest, ReadsTheComponentsCommandNotation) {
  struct Case {
    std::string posted;
    std::string prompt;
  };
  // Each string is posted as the palette sends it: a blank, ^M or NUL ends an entry, ^C cancels, a
  // leading _ or ' and lower case are accepted, and \b erases one typed character. Prompt() has no
  // trailing blank, unlike Line().
  const Case cases[] = {
      {"LINE ", "1 点目を指定:"},
      {"LINE^C^C", kIdlePrompt},
      {"_line^M", "1 点目を指定:"},
      {std::string("LINE\0", 5), "1 点目を指定:"},
      {"'-LAYER ", kLayerOptions},  // at the idle prompt a transparent command simply runs
      {"-LAYER ^M", kIdlePrompt},
      {"ZOOM _w ", "1 点目のコーナーを指定:"},
      {"LINE\b\bNE ", "1 点目を指定:"},
  };
  // Each case gets a fresh simulator, so a command left running by one case cannot change the
  // next.
  for (const Case& c : cases) {
    SimCad cad;
    cad.Post(c.posted);
    EXPECT_EQ(cad.Prompt(), c.prompt) << c.posted;
  }
}

TEST(SimCadTest, ReportsAnUnknownCommandAndStaysIdle) {
  SimCad cad;
  // The unknown name is put into the error line in upper case, and no command starts.
  cad.Post("xyz ");
  EXPECT_TRUE(cad.Idle());
  EXPECT_EQ(cad.History().back(),
            "不明なコマンド \"XYZ\"。F1 キーを押してヘルプを参照してください。");
}

// Typed by hand, the CAD's standard aliases run their commands, named in full from then on.
TEST(SimCadTest, AnAliasRunsItsCommand) {
  SimCad cad;
  // The release is set before the alias is typed; in this state the prompt carries the full
  // command name ahead of its question.
  cad.SetRelease(CadRelease::Current);
  cad.Type("l");
  cad.Enter();
  EXPECT_EQ(cad.RunningCommand(), "LINE");
  EXPECT_EQ(cad.Prompt(), "LINE 1 点目を指定:");
}

TEST(SimCadTest, ATransparentZoomRunsInsideLineAndLineGoesOn) {
  SimCad cad;
  // While LINE waits, 'ZOOM nests inside it: the nested prompt is marked with >>, and CMDNAMES
  // joins the two names with an apostrophe.
  cad.Post("LINE 0,0 'ZOOM W ");
  EXPECT_EQ(cad.Prompt(), ">>1 点目のコーナーを指定:");
  EXPECT_EQ(cad.GetVar("CMDNAMES"), "LINE'ZOOM");
  // The window runs from 10,30 to the clicked 40,10; the view takes the corners' minimum and
  // maximum, so their order does not matter.
  cad.Post("10,30 ");
  cad.Click({40, 10});
  EXPECT_EQ(cad.Prompt(), kNextPoint);
  EXPECT_EQ(cad.RunningCommand(), "LINE");
  EXPECT_EQ(cad.ViewMin(), (CadPoint{10, 10}));
  EXPECT_EQ(cad.ViewMax(), (CadPoint{40, 30}));
  // When ZOOM ends, LINE resumes with its same prompt and logs a resume notice. The zoom corners
  // never become line points.
  EXPECT_TRUE(HistoryHas(cad, "LINE コマンドを再開します。"));
  // A command that cannot run inside another is refused and LINE keeps asking.
  cad.Post("'ERASE ");
  EXPECT_EQ(cad.Prompt(), kNextPoint);
  // The first blank enters 50,0, making one segment from 0,0; the second blank is an empty Enter
  // that ends LINE.
  cad.Post("50,0  ");
  ASSERT_EQ(cad.Objects().size(), 1u);
  EXPECT_EQ(cad.Objects()[0].points, (std::vector<CadPoint>{{0, 0}, {50, 0}}));
  EXPECT_TRUE(cad.Idle());
}

TEST(SimCadTest, DrawsLinesFromTypedAndClickedPointsWithUndoAndClose) {
  SimCad cad;
  // New objects take the current layer, so all three segments land on WALL.
  cad.SetCurrentLayer("WALL");
  cad.Post("LINE 0,0 ");
  cad.Click({100, 0});
  // @ is relative to the last point: 100,0 plus 0,50 gives 100,50.
  cad.Post("@0,50 ");
  EXPECT_EQ(cad.Prompt(), "次の点を指定 または [閉じる(C)/元に戻す(U)]:");
  // 5,5 adds a third segment and U removes it again, leaving two.
  cad.Post("5,5 U ");
  EXPECT_EQ(cad.Objects().size(), 2u);
  // Close draws from the last point back to the first, 100,50 to 0,0, and ends LINE.
  cad.Post("c ");
  EXPECT_TRUE(cad.Idle());
  ASSERT_EQ(cad.Objects().size(), 3u);
  EXPECT_EQ(cad.Objects()[1].points, (std::vector<CadPoint>{{100, 0}, {100, 50}}));
  EXPECT_EQ(cad.Objects()[2].points, (std::vector<CadPoint>{{100, 50}, {0, 0}}));
  EXPECT_EQ(cad.Objects()[2].layer, "WALL");
  // With ortho on a picked point is held to the nearer axis.
  cad.Post("ORTHO ON LINE 0,0 ");
  EXPECT_EQ(cad.GetVar("ORTHOMODE"), "1");
  // From 0,0 the click at 30,4 moves further in x than in y, so the y offset is dropped and the
  // end is 30,0.
  cad.Click({30, 4});
  EXPECT_EQ(cad.Objects().back().points[1], (CadPoint{30, 0}));
}

TEST(SimCadTest, EveryKindOfQuestionCarriesItsWords) {
  struct Case {
    std::string posted;
    std::string prompt;
  };
  // Every case starts over with one line on layer 0, so the L (last) selections in ROTATE and
  // CHPROP find an object, and a double blank ends the selection. -LAYER OFF 0 asks for
  // confirmation because 0 is the current layer.
  const Case cases[] = {
      {"", kIdlePrompt},
      {"LINE ", "1 点目を指定:"},
      {"CIRCLE ", "円の中心点を指定 または [3点(3P)/2点(2P)/接、接、半(T)]:"},
      {"CIRCLE 0,0 ", "円の半径を指定 または [直径(D)]:"},
      {"ZOOM ",
       "ウィンドウの隅を指定、倍率を入力 (nX または nXP)、または "
       "[全体(A)/中心(C)/ダイナミック(D)/範囲(E)/前画面(P)/倍率(S)/窓(W)/オブジェクト(O)] <リアルタイム>:"},
      {"ERASE ", "オブジェクトを選択:"},
      {"SELECT ", "オブジェクトを選択:"},
      {"ROTATE L  ", "基点を指定:"},
      {"ROTATE L  0,0 ", "回転角度を入力 または [コピー(C)/参照(R)] <0>:"},
      {"DIM ", "DIM:"},
      {"DIM HOR ", "1 本目の寸法補助線の起点を指定 または <オブジェクトを選択>:"},
      {"ORTHO ", "直交モード [オン(ON)/オフ(OFF)] <オフ>:"},
      {"PICKFIRST ", "PICKFIRST の新しい値を入力 <1>:"},
      {"CHPROP L  ", kPropertyPrompt},
      {"CHPROP L  LA ", "新しい画層名を入力 <0>:"},
      {"AI_MOLC ", "現在の画層にするオブジェクトを選択:"},
      {"-LAYER ", kLayerOptions},
      {"-LAYER ? ", "一覧表示する画層名を入力 <*>:"},
      {"-LAYER OFF 0 ", "本当に現在の画層をオフにしますか? <N>:"},
      {"LINE 0,0 'PICKFIRST ", ">>PICKFIRST の新しい値を入力 <1>:"},
  };
  // A fresh simulator per case, with the same single line added before each post.
  for (const Case& c : cases) {
    SimCad cad;
    cad.AddObject(Line({0, 0}, {10, 0}));
    cad.Post(c.posted);
    EXPECT_EQ(cad.Prompt(), c.prompt) << c.posted;
  }
}

TEST(SimCadTest, LayerOptionsCreateAndSetLayersAsThePalettePostsThem) {
  SimCad cad;
  // The posts are split the way the palette sends them. N creates WALL and door from one comma
  // list. Each property option takes its value and then the layers to apply it to, each ended by
  // ^M. The final blank leaves -LAYER.
  for (const char* post : {"-LAYER N ", "WALL,door^M", "C 1^M", "WALL^M", "L HIDDEN^M", "WALL^M",
                           "LW 0.30^M", "WALL^M", "P N^M", "WALL^M", " "}) {
    cad.Post(post);
  }
  EXPECT_TRUE(cad.Idle());
  // Layer lookup ignores case: wall finds WALL, while the layer created as door keeps its
  // lower-case name.
  const CadLayer* wall = cad.FindLayer("wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->colour, 1);
  EXPECT_EQ(wall->linetype, "HIDDEN");
  EXPECT_EQ(wall->lineweight, "0.30");
  EXPECT_FALSE(wall->plot);
  ASSERT_NE(cad.FindLayer("DOOR"), nullptr);
  // door was given no colour, so it keeps 7, the same colour layer 0 has.
  EXPECT_EQ(cad.FindLayer("DOOR")->colour, 7);

  // With an empty layer list after ^M, C applies to the current layer 0, and the colour given by
  // name reads as 3. The lineweight's default keyword is stored as Default, and S makes door
  // current.
  cad.Post("-LAYER C 緑 ^MLW 既定値 WALL S door ^M");
  EXPECT_EQ(cad.FindLayer("0")->colour, 3);
  EXPECT_EQ(cad.FindLayer("WALL")->lineweight, "Default");
  EXPECT_EQ(cad.CurrentLayer(), "door");
  EXPECT_EQ(cad.GetVar("CLAYER"), "door");
  // M creates NEW and makes it current in one step; the second ^M leaves -LAYER.
  cad.Post("-LAYER M NEW^M^M");
  EXPECT_EQ(cad.CurrentLayer(), "NEW");
  // ON on a layer that does not exist is reported in history, and -LAYER carries on to the final
  // ^M.
  cad.Post("-LAYER ON MISSING^M^M");
  EXPECT_TRUE(HistoryHas(cad, "画層 \"MISSING\" は見つかりません。"));
  // LAYERP brings back door, the current layer before M NEW changed it.
  cad.Post("LAYERP ");
  EXPECT_EQ(cad.CurrentLayer(), "door");
  EXPECT_EQ(cad.History().back(), "画層を復元しました。");
}

TEST(SimCadTest, TurningTheCurrentLayerOffAsksFirst) {
  SimCad cad;
  cad.AddLayer(Layer("WALL"));
  // "N" (or Enter) keeps the current layer on; the others go off.
  cad.Post("-LAYER OFF *^M");
  EXPECT_TRUE(Left(cad.Prompt(), 3) == "本当に");
  // N spares only the current layer; the other layers have already gone off, and -LAYER waits for
  // its next option.
  cad.Post("N ");
  EXPECT_EQ(cad.Prompt(), kLayerOptions);
  EXPECT_TRUE(cad.FindLayer("0")->on);
  EXPECT_FALSE(cad.FindLayer("WALL")->on);
  // The leading blank ends -LAYER; ' before -LAYER is accepted at the idle prompt too.
  cad.Post(" '-LAYER ON *^M^M");
  EXPECT_TRUE(cad.FindLayer("WALL")->on);
  // The palette's isolate: everything off with "Y", then one layer on again.
  cad.Post("'-LAYER OFF *^MY ON WALL^M^M");
  EXPECT_TRUE(cad.Idle());
  EXPECT_FALSE(cad.FindLayer("0")->on);
  EXPECT_TRUE(cad.FindLayer("WALL")->on);
}

// The palette's reading of the listing, step for step as the layer import does it.
struct ListedLayer {
  // Every field is kept as text. plot is P or N, and colour and lineweight are numbers reprinted
  // through Printed.
  std::string name, colour, linetype, lineweight, plot;
  // Defaulted equality lets a whole vector of records be compared in one EXPECT_EQ.
  bool operator==(const ListedLayer&) const = default;
};

// The stream's default form of a double, so 0.30 prints as 0.3 and 0.00 as 0, matching the
// expected records.
std::string Printed(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::vector<ListedLayer> ParseListing(const std::string& listing) {
  // Everything before the first quote, the header, is dropped. The loop then steps from each
  // record's opening quote to the next one, never looking at line breaks. Positions are 1-based,
  // and InStr gives 0 when nothing is found.
  std::string t = Mid(listing, InStr(listing, "\""));
  long length = Len(t);
  // Skips blanks from a position and returns length+1 when only blanks remain.
  auto pastBlanks = [&](long at) {
    while (at <= length && Mid(t, at, 1) == " ") ++at;
    return at;
  };
  std::vector<ListedLayer> records;
  long j = 1;
  // With nothing left from the first quote on, there are no records.
  for (bool more = length > 0; more;) {
    ListedLayer record;
    long nameEnd = InStr(t, "\"", j + 1);
    record.name = Mid(t, j + 1, nameEnd - j - 1);
    long a = pastBlanks(nameEnd + 1);
    long q1 = InStr(t, "\"", a);
    // plot is P exactly when -P appears between the closing quote of the name and the opening
    // quote of the linetype.
    record.plot = InStr(Mid(t, a, q1 - a), "-P") > 0 ? "P" : "N";
    long at = a;
    // The colour is the number after the first space that follows a dash in that stretch, or that
    // follows the name's end when no dash lies before the linetype.
    long dash = InStr(t, "-", a);
    if (dash > 0 && dash < q1) at = dash;
    at = pastBlanks(InStr(t, " ", at));
    // Val reads the leading number and Printed reprints it, so colour 8 comes back as "8".
    record.colour = Printed(Val(Mid(t, at, q1 - at)));
    // Searching from q1+2 steps over the linetype's opening quote and its first character, so a
    // non-empty linetype name is assumed.
    long q2 = InStr(t, "\"", q1 + 2);
    record.linetype = Mid(t, q1 + 1, q2 - q1 - 1);
    long w = pastBlanks(q2 + 1);
    long next = InStr(t, "\"", w);
    // The lineweight field runs up to the next quote, which opens the next record or a reference
    // name; the last record runs to the end of the text.
    std::string segment = next > 0 ? Mid(t, w, next - w) : Mid(t, w);
    // Either default word gives Default; anything else is read as a number, so 0.30 becomes 0.3
    // and 0.00 becomes 0.
    bool byDefault = Left(UCase(segment), 7) == "DEFAULT" || Left(segment, 3) == "既定値";
    record.lineweight = byDefault ? "Default" : Printed(Val(segment));
    j = next;
    more = next > 0;
    // For a layer owned by a reference, the quote just found belongs to the reference name after
    // the marker, so that quoted pair is skipped to reach the next record. A missing quote ends
    // the loop.
    if (more && InStr(segment, "従属") > 0) {
      long fieldEnd = InStr(t, "\"", j + 1);
      j = fieldEnd > 0 ? InStr(t, "\"", fieldEnd + 1) : 0;
      more = j > 0;
    }
    // Names containing | belong to a reference and are left out, just as BASE|WALL is absent from
    // the expected records.
    if (InStr(record.name, "|") == 0) records.push_back(record);
  }
  return records;
}

TEST(SimCadTest, TheLayerListingReadsBackAsThePaletteParsesIt) {
  SimCad cad;
  CadLayer wall = Layer("WALL");
  wall.colour = 1;
  wall.lineweight = "0.30";
  wall.on = false;
  CadLayer hidden = Layer("HIDDEN");
  hidden.colour = 8;
  hidden.linetype = "HIDDEN";
  hidden.lineweight = "0.00";
  hidden.plot = false;
  CadLayer reference = Layer("BASE|WALL");
  reference.colour = 3;
  reference.lineweight = "0.25";
  reference.xref = "BASE";
  // An off WALL with lineweight 0.30, an unplotted HIDDEN, and a layer owned by the reference BASE
  // drive each branch of ParseListing.
  for (const CadLayer& layer : {wall, hidden, reference}) cad.AddLayer(layer);
  cad.SetCurrentLayer("HIDDEN");
  // ^C^C clears any command first. The pattern * is typed but not yet entered, so Line() ends with
  // it.
  cad.Post("^C^C-LAYER ? *");
  EXPECT_EQ(Right(cad.Line(), 1), "*");
  // Enter answers the name pattern and prints the listing; the blank then leaves -LAYER.
  cad.Enter();
  cad.Post(" ");
  EXPECT_TRUE(cad.Idle());

  const auto& history = cad.History();
  // The listing is the lines between the answered pattern prompt and the current-layer line; that
  // line's label is six characters long.
  auto start = std::find(history.begin(), history.end(), "一覧表示する画層名を入力 <*>: *");
  auto end = std::find_if(start, history.end(),
                          [](const std::string& line) { return Left(line, 6) == "現在の画層:"; });
  ASSERT_NE(start, history.end());
  ASSERT_NE(end, history.end());
  EXPECT_EQ(*end, "現在の画層: \"HIDDEN\"");
  // Joined back with CRLF, a final one included, to form the listing as a single text.
  std::string listing = Join(std::vector<std::string>(start + 1, end), "\r\n") + "\r\n";
  EXPECT_NE(listing.find("オフ"), std::string::npos);
  EXPECT_NE(listing.find("従属  \"BASE\""), std::string::npos);
  // Expected records: 0 with its defaults, HIDDEN with lineweight 0 and plot N, and WALL with 0.3
  // from 0.30. WALL being off changes no field, and BASE|WALL is dropped.
  EXPECT_EQ(ParseListing(listing), (std::vector<ListedLayer>{
                                       {"0", "7", "Continuous", "Default", "P"},
                                       {"HIDDEN", "8", "HIDDEN", "0", "N"},
                                       {"WALL", "1", "Continuous", "0.3", "P"},
                                   }));
}

TEST(SimCadTest, ChpropMovesTheTakenPreSelectionAndAsksAgainForAMissingLayer) {
  SimCad cad;
  cad.AddLayer(Layer("WALL"));
  int first = cad.AddObject(Line({0, 0}, {10, 0}));
  int second = cad.AddObject(Line({0, 20}, {10, 20}));
  cad.AddObject(Line({0, 40}, {10, 40}));
  // Clicks at the idle prompt grip the line they land near. 5,1 and 5,19 are each one unit from a
  // line; 50,50 is near none and adds nothing.
  cad.Click({5, 1});
  cad.Click({5, 19});
  cad.Click({50, 50});
  EXPECT_EQ(cad.PreSelection(), (std::vector<int>{first, second}));

  // The palette's move of pre-selected objects onto an existing layer.
  EXPECT_EQ(cad.TakePreSelection(), 2);
  // After TakePreSelection, P (previous) gives CHPROP the two taken objects, and the second blank
  // ends the selection.
  cad.Post("CHPROP P  ");
  EXPECT_EQ(cad.Prompt(), kPropertyPrompt);
  // LA takes WALL; the first ^M ends the name, and the second ends CHPROP.
  cad.Post("LA WALL^M^M");
  EXPECT_TRUE(cad.Idle());
  EXPECT_EQ(cad.FindObject(first)->layer, "WALL");
  EXPECT_EQ(cad.FindObject(second)->layer, "WALL");
  // The third line was never gripped, so it stays on 0.
  EXPECT_EQ(cad.Objects().back().layer, "0");

  // A missing layer is reported and CHPROP stays; the palette then creates it and tries again.
  cad.PreSelect({first});
  // PreSelect followed by TakePreSelection makes first alone the previous set.
  cad.TakePreSelection();
  cad.Post("CHPROP P  LA NEW^M^M");
  EXPECT_TRUE(HistoryHas(cad, "画層 \"NEW\" は見つかりません。"));
  EXPECT_EQ(cad.Prompt(), kPropertyPrompt);
  // CHPROP is still at its property prompt, so a blank must end it before -LAYER N can create NEW.
  // Then another blank leaves -LAYER and CHPROP is posted again.
  for (const char* post : {" ", "-LAYER N ", "NEW^M", " ", "CHPROP P  LA NEW^M^M"}) {
    cad.Post(post);
  }
  EXPECT_TRUE(cad.Idle());
  EXPECT_EQ(cad.FindObject(first)->layer, "NEW");

  // Typed by hand with objects gripped, CHPROP takes them at once.
  cad.PreSelect({second});
  // Without TakePreSelection the gripped object is used directly, so no selection prompt appears.
  cad.Post("CHPROP ");
  EXPECT_EQ(cad.Prompt(), kPropertyPrompt);
}

TEST(SimCadTest, SelectsErasesAndRotatesObjects) {
  SimCad cad;
  cad.AddLayer(Layer("WALL"));
  int wall = cad.AddObject(Line({0, 0}, {10, 0}, "WALL"));
  CadObject ring = Line({100, 100}, {120, 100});
  ring.kind = "CIRCLE";
  ring.radius = 20;
  int circle = cad.AddObject(ring);
  int other = cad.AddObject(Line({0, 50}, {10, 50}));

  // The component's filter by layer leaves a selection that "ALL" fills with that layer only.
  cad.Post("'PICKFIRST 1 ");
  cad.StartLayerSelection("wall");
  // ALL, then a second blank to end the selection; of the three objects, only the one on WALL is
  // kept.
  cad.Post("ALL  ");
  EXPECT_TRUE(cad.Idle());
  EXPECT_EQ(cad.PreSelection(), (std::vector<int>{wall}));
  // Escape at the idle prompt empties the pre-selection.
  cad.Escape();
  EXPECT_TRUE(cad.PreSelection().empty());
  // SelectByLayer returns the number picked: the circle and other both sit on 0.
  EXPECT_EQ(cad.SelectByLayer("0"), 2);

  // ERASE acts at once on the pre-selection; a circle is picked on its ring.
  cad.PreSelect({other});
  cad.Post("ERASE ");
  EXPECT_TRUE(cad.Idle());
  EXPECT_EQ(cad.FindObject(other), nullptr);
  // The pre-selection is now empty, so ROTATE asks for objects. 100,121 lies one unit outside the
  // ring of radius 20 centred on 100,100, which picks the circle.
  cad.Post("ROTATE ");
  cad.Click({100, 121});
  // The blank ends the selection, then base 0,0 and angle 90 turn the centre 100,100 to -100,100;
  // EXPECT_NEAR allows for rounding.
  cad.Post(" 0,0 90 ");
  EXPECT_TRUE(cad.Idle());
  EXPECT_NEAR(cad.FindObject(circle)->points[0].x, -100, 1e-9);
  EXPECT_NEAR(cad.FindObject(circle)->points[0].y, 100, 1e-9);
  // The wall line was not selected, so its end point is unchanged.
  EXPECT_EQ(cad.FindObject(wall)->points[1], (CadPoint{10, 0}));

  // U takes the newest object back.
  cad.Post("_U ");
  EXPECT_TRUE(cad.Idle());
  // other is already erased, so the newest remaining object is the circle.
  EXPECT_EQ(cad.FindObject(circle), nullptr);
  EXPECT_NE(cad.FindObject(wall), nullptr);
}

TEST(SimCadTest, DimensioningModeReturnsToItsPromptUntilExit) {
  SimCad cad;
  // HOR, then the two extension-line origins and the dimension-line location. The offered text is
  // the horizontal distance 30, not the 50 between the points.
  cad.Post("DIM HOR 0,0 30,40 15,60 ");
  EXPECT_EQ(cad.Prompt(), "寸法値 <30>:");
  // A blank accepts the offered text. One DIMENSION object is added, and DIM returns to its own
  // prompt instead of ending.
  cad.Post(" ");
  EXPECT_EQ(cad.Prompt(), "DIM:");
  ASSERT_EQ(cad.Objects().size(), 1u);
  EXPECT_EQ(cad.Objects()[0].kind, "DIMENSION");
  cad.Post("EXIT ");
  EXPECT_TRUE(cad.Idle());
}

TEST(SimCadTest, ZoomOptionsMoveTheView) {
  SimCad cad;
  cad.AddObject(Line({100, 200}, {300, 400}));
  // Extents fits the view exactly to the drawing's one line.
  cad.Post("ZOOM E ");
  EXPECT_EQ(cad.ViewMin(), (CadPoint{100, 200}));
  EXPECT_EQ(cad.ViewMax(), (CadPoint{300, 400}));
  // 2X halves the view about its centre: 200 units wide around 200,300 becomes 100 wide, so the
  // minimum is 150,250.
  cad.Post("ZOOM 2X ");
  EXPECT_EQ(cad.ViewMin(), (CadPoint{150, 250}));
  // Two steps back pass the extents view and reach the view from before it, whose maximum is
  // 1000,1000.
  cad.Post("ZOOM P ZOOM P ");
  EXPECT_EQ(cad.ViewMax(), (CadPoint{1000, 1000}));
  // A third step back finds nothing left and only reports it.
  cad.Post("ZOOM P ");
  EXPECT_EQ(cad.History().back(), "前の画面はありません。");
}

}  // namespace
}  // namespace tolvane::sim
