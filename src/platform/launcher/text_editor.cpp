/*
 * Picks a text editor in two steps. SessionTextEditorFacts reads the environment and asks the
 * desktop, and ChooseTextEditor decides from those facts alone, so it starts no process and reads
 * no variable itself.
 */
#include "platform/launcher/text_editor.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/launcher/run_terminal.h"

namespace launcher {

namespace {

constexpr std::array kDesktopTextEditors = {"gnome-text-editor", "gedit", "kate",       "kwrite", "mousepad",
                                            "xed",               "pluma", "featherpad", "leafpad", "geany"};

// A null from getenv cannot become a std::string, so an unset variable reads the same as an empty
// one.
std::string EnvironmentText(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The desktop's default program for text files ("org.gnome.gedit.desktop"); empty for none.
std::string DesktopDefaultForText() {
  FILE* query = ::popen("xdg-mime query default text/plain 2>/dev/null", "r");
  if (!query) return {};
  std::string name;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), query)) name += buffer.data();
  ::pclose(query);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
  return name;
}

}  // namespace

std::string ChooseTextEditor(const TextEditorFacts& facts) {
  if (facts.desktopOpensText) return {};
  // Only the first word is tested, but the whole command is returned: "kate --new" tests "kate"
  // and yields "kate --new". A value that begins with a blank has an empty first word and is
  // passed over.
  for (const std::string* named : {&facts.visual, &facts.editor}) {
    const std::string program = named->substr(0, named->find_first_of(" \t"));
    if (!program.empty() && facts.isProgram(program)) return *named;
  }
  for (const char* editor : kDesktopTextEditors)
    if (facts.isProgram(editor)) return editor;
  return {};
}

TextEditorFacts SessionTextEditorFacts() {
  const TerminalFacts session = SessionTerminalFacts();
  // The && keeps xdg-mime from being run when there is no desktop session.
  return {session.desktop && !DesktopDefaultForText().empty(), EnvironmentText("VISUAL"), EnvironmentText("EDITOR"),
          session.isProgram};
}

}  // namespace launcher
