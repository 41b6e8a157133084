#pragma once
// The text editor the program takes at its start while none is set (the setting "File
// Locations"/"Text Editor" is empty). While the desktop has a default program for text files there
// is none: the files open with that program. Otherwise the editor that $VISUAL names, else
// $EDITOR's (each a command whose first word is a program), else the first desktop text editor
// found on the search path; none when nothing is found.

#include <functional>
#include <string>

namespace launcher {

struct TextEditorFacts {
  bool desktopOpensText = false;  // a desktop session with a default program for text files
  std::string visual;             // $VISUAL
  std::string editor;             // $EDITOR
  // True when the name is a program on the search path (or a path to one).
  std::function<bool(const std::string&)> isProgram;
};

// The editor's command; empty for none.
std::string ChooseTextEditor(const TextEditorFacts& facts);

// The facts of this session: on a display that windows show on (as for a run's terminal), the
// desktop's default program for text/plain as xdg-mime tells it; $VISUAL, $EDITOR and the search
// path.
TextEditorFacts SessionTextEditorFacts();

}  // namespace launcher
