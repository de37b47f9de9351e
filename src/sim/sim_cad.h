// A CAD in memory, as the program meets it through the remote-control component and the CAD's
// window messages: a command line with Japanese prompts and a history, commands that ask for
// points, objects, options and angles, layers with their listing, system variables and objects.
// Input is processed at once, as it arrives.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::sim {

// The release of the CAD the simulation stands for. Older releases print their katakana
// half-width ("ｺﾏﾝﾄﾞ:"); current ones print it full-width ("コマンド:"), word some prompts anew and
// show the running command's name before its prompt on the command line ("LINE 1 点目を指定:").
enum class CadRelease { Older, Current };

// The idle prompt of the older releases; IdlePromptOf (sim_cad_wording.h) gives each release's.
inline constexpr char kIdlePrompt[] = "ｺﾏﾝﾄﾞ:";

struct CadLayer {
  std::string name;
  int colour = 7;
  std::string linetype = "Continuous";
  // "Default" or a width in millimetres as the CAD prints it ("0.25").
  std::string lineweight = "Default";
  bool plot = true;
  bool on = true;
  // The attached reference a layer of a reference ("BASE|WALL") comes from; empty otherwise.
  std::string xref;
};

struct CadPoint {
  double x = 0;
  double y = 0;
  bool operator==(const CadPoint&) const = default;
};

struct CadObject {
  int id = 0;
  std::string kind;  // "LINE", "CIRCLE", "DIMENSION"
  std::string layer;
  std::vector<CadPoint> points;  // LINE: two ends; CIRCLE: centre, then a point on the circle
  double radius = 0;
};

class CadEngine;

class SimCad {
 public:
  SimCad();

  // Older unless set; set it before the commands that should show it run.
  CadRelease Release() const;
  void SetRelease(CadRelease release);

  // The command line. Line() is what the component's acGetPrompt gives: prompt, a blank, typed.
  // The prompt is as the command line shows it, with a current release the running command's
  // name before it; the history keeps the prompt alone, as the text window shows it.
  const std::string& Prompt() const;
  const std::string& Typed() const;
  std::string Line() const;
  bool Idle() const;  // no command running: the prompt is the idle prompt
  // The running command's name as typed ("LINE", "-LAYER"), empty when idle.
  const std::string& RunningCommand() const;
  // Every line the command line has shown, finished lines only, oldest first: each prompt with
  // what was entered at it, the CAD's messages, and listings line by line.
  const std::vector<std::string>& History() const;

  // Keyboard input as the CAD's window receives it (characters after translation).
  void Type(const std::string& characters);  // UTF-8; each character typed in turn
  void Backspace();
  void Enter();
  void Space();  // ends the input like Enter, except inside text that takes blanks
  void Escape();  // cancels the running command ("*キャンセル*" in the history)

  // A command string as the component posts it: "^C" cancel, "^M" Enter, a NUL character Enter,
  // a blank Enter (ends an input), a leading "'" a transparent command (it runs inside the
  // running command and returns to it), "_" before a command or keyword the English name.
  // Everything else is typed.
  void Post(const std::string& text);

  // A left click in a drawing view at drawing coordinates: a point where a point is asked for,
  // an object picked where objects are being selected (the nearest object), a pre-selection
  // (PICKFIRST) when idle.
  void Click(CadPoint point);

  // Layers and system variables.
  const std::vector<CadLayer>& Layers() const;
  const CadLayer* FindLayer(const std::string& name) const;  // without regard to case
  void AddLayer(CadLayer layer);
  const std::string& CurrentLayer() const;
  // Makes the layer current, creating it with the given properties when it is missing.
  void SetCurrentLayer(const std::string& name, const std::optional<CadLayer>& properties = {});
  // "CLAYER", "PICKFIRST", "ORTHOMODE", "CMDNAMES" …; empty text for an unknown name.
  std::string GetVar(const std::string& name) const;
  void SetVar(const std::string& name, const std::string& value);

  // Objects and the pre-selection.
  int AddObject(CadObject object);  // returns the new id
  const std::vector<CadObject>& Objects() const;
  const CadObject* FindObject(int id) const;
  const std::vector<int>& PreSelection() const;
  void PreSelect(const std::vector<int>& ids);
  // Selects every object on the layer as the pre-selection (the component's filter by layer).
  int SelectByLayer(const std::string& layer);
  // What the component's count of pre-selected objects does to them: they become the previous
  // selection set ("P" at a selection prompt) and are no longer pre-selected, so a command posted
  // next asks for its objects. Returns their number.
  int TakePreSelection();
  // Leaves the CAD at an object selection that only takes objects of the layer, as the
  // component's filter by layer does ("ALL" then takes every object of the layer); what is
  // selected there becomes the pre-selection when Enter ends it. A running command is cancelled.
  void StartLayerSelection(const std::string& layer);

  // The view's window in drawing units after ZOOM; starts at (0,0)-(1000,1000).
  CadPoint ViewMin() const;
  CadPoint ViewMax() const;

 private:
  // Shared, so that copies (the test's and the component's) drive the same CAD.
  std::shared_ptr<CadEngine> engine_;
};

}  // namespace tolvane::sim
