#include "ddimport/runs.h"

#include <stdlib.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "core/import_fields.h"
#include "ddimport/definitions.h"
#include "ddimport/files.h"
#include "ddimport/mapping.h"
#include "newdb/dd_reader.h"
#include "newdb/other_family_choices.h"
#include "platform/folders/file_copy.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "scenarios/scenario_dialog.h"

namespace ddimport {

namespace {

void WriteFile(const std::string& path, const std::string& text, const std::vector<folders::FileInUse>& inputs) {
  std::string error;
  if (!folders::WriteWholeFile(path, text, error, inputs))
    throw std::runtime_error("Unable to write file " + path + ": " + error);
}

std::string YearList(const std::vector<int>& years) {
  std::string text;
  for (const int year : years) {
    if (!text.empty()) text += ',';
    text += std::to_string(year);
  }
  return text;
}

std::string SetLine(const std::string& set, const std::vector<int>& years) {
  return "SET " + set + " / " + YearList(years) + " /;\n";
}

void ReadContext(const std::string& path, bool required, newdb::dd::Data& context) {
  if (required || std::filesystem::exists(path)) newdb::dd::ReadFile(path, context);
}

// What a conversion reads and writes.
struct ConversionRequest {
  std::string ddPath;
  std::vector<std::string> contextPaths;   // read before the DD file, in this order
  std::vector<std::string> optionalPaths;  // read when they exist
  MappingOptions mapping;
  int digits = 0;  // the shortest exact text
  ScenarioHeader header;
  std::string impPath;
  std::string unitsPath;

  // The files the conversion reads, which it never writes over.
  std::vector<folders::FileInUse> Inputs() const {
    std::vector<folders::FileInUse> inputs{{ddPath, "the DD file"}};
    for (const auto* paths : {&contextPaths, &optionalPaths})
      for (const std::string& path : *paths) inputs.push_back({path, "the DD file"});
    return inputs;
  }
  // The inputs and the scenario file, which the units file never replaces.
  std::vector<folders::FileInUse> UnitsFileKept() const {
    std::vector<folders::FileInUse> kept = Inputs();
    kept.push_back({impPath, "the scenario file"});
    return kept;
  }
};

// Writes the scenario file and then the units file; returns the account.
std::string WriteConversion(const Conversion& conversion, ConversionRequest request, const Installation& installation) {
  request.header.version = installation.version;
  StampHeader(request.header);
  WriteFile(request.impPath, ScenarioFileText(conversion, request.header, request.digits), request.Inputs());
  WriteFile(request.unitsPath, UnitsFileText(conversion), request.UnitsFileKept());
  return AccountText(conversion);
}

// Converts and writes the scenario file and then the units file; returns the account.
std::string ConvertAndWrite(ConversionRequest request, const Installation& installation) {
  const Definitions definitions = Definitions::Load(installation.templatePath);
  newdb::dd::Data context;
  for (const std::string& path : request.contextPaths) ReadContext(path, true, context);
  for (const std::string& path : request.optionalPaths) ReadContext(path, false, context);
  newdb::dd::Data own;
  newdb::dd::ReadDataDictionaryFile(request.ddPath, own);
  const Conversion conversion = Convert(own, context, definitions, request.mapping);
  if (!request.mapping.sparse && conversion.milestoneYears.empty())
    throw std::runtime_error("A dense import needs the milestone years (SET MILESTONYR), and none were given.");
  return WriteConversion(conversion, std::move(request), installation);
}

// The request of `convert` for the DD file and the IMP file, the units file beside the IMP file.
ConversionRequest ConvertRequest(const std::string& ddPath, const std::string& impPath, const std::string& scenario) {
  ConversionRequest request;
  request.ddPath = ddPath;
  request.impPath = impPath;
  // A name whose only dot begins it (".hidden") has no extension to replace.
  const std::string name = folders::GetFileName(impPath);
  request.unitsPath = name.find('.', 1) == std::string::npos && name.starts_with('.') ? impPath + ".UNT"
                                                                                      : folders::ChangeExtension(impPath, ".UNT");
  request.header = {
      scenario, "Imported from " + folders::GetFileName(ddPath), "Import of data dictionary " + ddPath, "", "", ""};
  return request;
}

std::string ArgumentLines(const std::vector<std::string>& arguments) {
  std::string text;
  for (size_t i = 0; i < arguments.size(); ++i)
    text += "Argument " + std::to_string(i + 1) + ": " + arguments[i] + '\n';
  return text;
}

// A folder of the run's own under the system's temporary folder, where the run makes its files;
// removed with what it holds when the run ends.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "zor_ddimport-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("Unable to make a folder of the run's own: " + name);
    path_ = name;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  std::string File(const std::string& name) const { return folders::JoinPath(path_, name); }

 private:
  std::string path_;
};

// Puts the run's files into the work folder, the one that tells success last, none when one of them
// would replace an input.
void Publish(const PrivateFolder& made, const std::string& workFolder, const std::vector<std::string>& names,
             const std::vector<folders::FileInUse>& inputs) {
  for (const std::string& name : names)
    if (const auto refused = folders::WriteRefusal(folders::JoinPath(workFolder, name), inputs))
      throw std::runtime_error(*refused);
  for (const std::string& name : names)
    if (std::string error; !folders::CopyWholeFile(made.File(name), folders::JoinPath(workFolder, name), error, inputs))
      throw std::runtime_error(error);
}

// Runs the body in a folder of its own and puts the files it made (`madeFiles`, the last one the
// file that tells success) into the work folder once it succeeded; the listing (title, arguments,
// what the body reports, or the failure) and then the marker are written in the work folder
// whatever happens. No file of the work folder is removed, and none of `inputs` is written over.
int RunInWorkFolder(const std::string& title, const std::vector<std::string>& arguments, const std::string& workFolder,
                    const std::string& listingName, const std::string& markerName,
                    const std::function<std::vector<std::string>()>& madeFiles,
                    const std::vector<folders::FileInUse>& inputs,
                    const std::function<std::string(const PrivateFolder&)>& body) {
  std::string listing = title + '\n' + ArgumentLines(arguments) + '\n';
  bool ok = true;
  try {
    const PrivateFolder made;
    std::string account = body(made);
    Publish(made, workFolder, madeFiles(), inputs);
    listing += account + "\nFinished.\n";
  } catch (const std::exception& error) {
    ok = false;
    listing += std::string("*** Error: ") + error.what() + '\n';
  }
  std::string error;
  const bool listed = folders::WriteWholeFile(folders::JoinPath(workFolder, listingName), listing, error, inputs);
  const bool marked =
      folders::WriteWholeFile(folders::JoinPath(workFolder, markerName), title + " ended.\n", error, inputs);
  return ok && listed && marked ? 0 : 1;
}

void RequireArguments(const std::vector<std::string>& arguments, size_t count, const std::string& run) {
  if (arguments.size() < count)
    throw std::runtime_error(run + " needs " + std::to_string(count) + " arguments, " +
                             std::to_string(arguments.size()) + " were given.");
}

// A converted file's scenario is one a scenario dialog's name box holds in the model with the
// widest names: the file is written for whichever model imports it, which checks its own width.
void RequireScenarioName(const std::string& name) {
  if (const auto refused = scenarios::ScenarioNameRefusal(name, newdb::kWidestNameLength))
    throw std::runtime_error(*refused);
}

// Neither the scenario file nor the units file is written over a file the conversion reads.
void RequireOutputs(const ConversionRequest& request) {
  if (const auto refused = folders::WriteRefusal(request.impPath, request.Inputs())) throw std::runtime_error(*refused);
  if (const auto refused = folders::WriteRefusal(request.unitsPath, request.UnitsFileKept()))
    throw std::runtime_error(*refused);
}

// The IMP name names a file of the work folder: not empty, and no path.
void RequireImpName(const std::string& name) {
  if (name.empty()) throw std::runtime_error("The IMP name is empty.");
  if (name.find('/') != std::string::npos) throw std::runtime_error("The IMP name " + name + " is a path, not a name.");
}

int ParseDigits(const std::string& text) {
  const std::optional<int> digits = ListUtils::ReadWholeNumber(text);
  if (!digits || *digits < 1 || *digits > 17)
    throw std::runtime_error("The number of significant digits '" + text + "' is not a whole number from 1 to 17.");
  return *digits;
}

}  // namespace

int Run1(const std::vector<std::string>& arguments, const std::string& workFolder, const Installation& installation) {
  const std::string milestones = folders::JoinPath(workFolder, "MILESTONYR.ZOR");
  std::vector<folders::FileInUse> inputs{{milestones, "the DD file"}};
  if (!arguments.empty()) inputs.push_back({arguments[0], "the DD file"});
  const auto madeFiles = [] {
    return std::vector<std::string>{"DATAYEAR.TXT", "MILESTONYR.TXT", "DDCHECK.TXT", "MAXITEMLEN.TXT"};
  };
  return RunInWorkFolder(
      "Import TIMES GAMS DD run 1", arguments, workFolder, "RUNIMPDD1.LST", "END_IMPDD1.TXT", madeFiles, inputs,
      [&](const PrivateFolder& made) {
        RequireArguments(arguments, 1, "Run 1");
        const Definitions definitions = Definitions::Load(installation.templatePath);
        newdb::dd::Data context;
        ReadContext(milestones, true, context);
        newdb::dd::Data own;
        newdb::dd::ReadDataDictionaryFile(arguments[0], own);
        const Conversion conversion = Convert(own, context, definitions, {});
        WriteFile(made.File("MAXITEMLEN.TXT"), "MAXITEMLEN=" + std::to_string(conversion.maxItemLength) + ";\n", {});
        WriteFile(made.File("DATAYEAR.TXT"), SetLine("DATAYEAR", conversion.dataYears), {});
        WriteFile(made.File("MILESTONYR.TXT"), SetLine("MILESTONYR", conversion.milestoneYears), {});
        WriteFile(made.File("DDCHECK.TXT"), CheckFileText(conversion), {});
        return AccountText(conversion);
      });
}

int Run2(const std::vector<std::string>& arguments, const std::string& workFolder, const Installation& installation) {
  const std::string impName = arguments.size() > 1 ? arguments[1] : "";
  const std::vector<std::string> optional{folders::JoinPath(workFolder, "ALL_TS.ZOR"),
                                          folders::JoinPath(workFolder, "MILESTONYR.ZOR")};
  std::vector<folders::FileInUse> inputs;
  for (const std::string& path : optional) inputs.push_back({path, "the DD file"});
  if (!arguments.empty()) inputs.push_back({arguments[0], "the DD file"});
  const auto madeFiles = [&] { return std::vector<std::string>{impName + ".UNT", impName + ".IMP"}; };
  return RunInWorkFolder("Import TIMES GAMS DD run 2", arguments, workFolder, "RUNIMPDD2.LST", "END_IMPDD2.TXT",
                         madeFiles, inputs, [&](const PrivateFolder& made) {
                           RequireArguments(arguments, 5, "Run 2");
                           RequireImpName(impName);
                           ConversionRequest request;
                           request.ddPath = arguments[0];
                           request.optionalPaths = optional;
                           request.mapping.sparse = arguments[3] == "YES";
                           request.digits = ParseDigits(arguments[4]);
                           request.header = {arguments[2] == "YES" ? "BASE" : impName,
                                             "Imported from " + folders::GetFileName(arguments[0]),
                                             "Import of data dictionary " + arguments[0],
                                             "",
                                             "",
                                             ""};
                           request.impPath = made.File(impName + ".IMP");
                           request.unitsPath = made.File(impName + ".UNT");
                           return ConvertAndWrite(std::move(request), installation);
                         });
}

int ConvertCommand(const std::vector<std::string>& arguments, const Installation& installation, std::ostream& out,
                   std::ostream& errors) {
  try {
    MappingOptions mapping;
    int digits = 0;
    std::vector<std::string> contextPaths;
    std::vector<std::string> files;
    std::string scenario = "BASE";
    for (size_t i = 0; i < arguments.size(); ++i) {
      const std::string& a = arguments[i];
      const auto value = [&]() -> const std::string& {
        if (i + 1 >= arguments.size()) throw std::runtime_error("The option " + a + " needs a value.");
        return arguments[++i];
      };
      if (a == "--dense")
        mapping.sparse = false;
      else if (a == "--merge-values")
        mapping.mergeValues = true;
      else if (a == "--digits")
        digits = ParseDigits(value());
      else if (a == "--with")
        contextPaths.push_back(value());
      else if (a == "--scenario")
        scenario = value();
      else if (a.starts_with("--"))
        throw std::runtime_error("Unknown option " + a + ".");
      else
        files.push_back(a);
    }
    if (files.size() != 2) throw std::runtime_error("convert needs a DD file and an IMP file.");
    RequireScenarioName(scenario);
    ConversionRequest request = ConvertRequest(files[0], files[1], scenario);
    request.mapping = mapping;
    request.digits = digits;
    request.contextPaths = std::move(contextPaths);
    RequireOutputs(request);
    out << ConvertAndWrite(std::move(request), installation);
    return 0;
  } catch (const std::exception& error) {
    errors << "zor_ddimport: " << error.what() << '\n';
    return 1;
  }
}

std::string WriteConvertedFiles(const Conversion& conversion, const std::string& ddPath, const std::string& impPath,
                                const std::string& scenario, const Installation& installation) {
  return WriteConversion(conversion, ConvertRequest(ddPath, impPath, scenario), installation);
}

}  // namespace ddimport
