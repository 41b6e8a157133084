/*
 * Runs transfer-region without its dialog: the operands are parsed, the file and both regions are
 * checked, and regions::RunTransfer does the merge. Bad operands throw std::invalid_argument,
 * while a file or region that cannot be used comes back as a Refused result. The file check comes
 * before the region checks because it also yields the list of the file's regions. A target region
 * that must first be made is not created here but by a callback handed to RunTransfer.
 */
#include "xchg/region_transfer_command.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "library/library_map_copies.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"
#include "regions/region_creation.h"
#include "regions/region_edit_dialog.h"
#include "regions/region_transfer_dialog.h"
#include "regions/regions_combo.h"
#include "xchg/command_checks.h"

namespace xchg {

namespace {

// from and into follow the direction of the copy: in import mode from is a region of file and into
// one of the open database, and with --export it is the other way round.
struct TransferArguments {
  std::string file;
  std::string from;
  std::string into;
  bool importMode = true;
};

// Options may come in any order and a repeated one overwrites the earlier value; a second operand
// without dashes is refused as unknown. The scenario is checked but not returned, since BASE is
// the one value let through.
TransferArguments ParseTransfer(const std::vector<std::string>& operands) {
  TransferArguments parsed;
  std::string scenario;
  for (size_t i = 0; i < operands.size(); ++i) {
    const std::string& operand = operands[i];
    // Advances the loop's own i, so a value is used up with its option: for --from at index 1 it
    // returns operands[2] and the loop goes on at 3. The value is taken as it stands, even when it
    // begins with dashes.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= operands.size()) throw std::invalid_argument(operand + " takes a value");
      return operands[++i];
    };
    if (operand == "--scenario") scenario = value();
    else if (operand == "--from") parsed.from = value();
    else if (operand == "--into") parsed.into = value();
    else if (operand == "--export") parsed.importMode = false;
    else if (operand.starts_with("--") || !parsed.file.empty())
      throw std::invalid_argument("transfer-region: unknown operand " + operand);
    else parsed.file = operand;
  }
  if (parsed.file.empty() || parsed.from.empty() || parsed.into.empty() || scenario.empty())
    throw std::invalid_argument("transfer-region takes OTHER --scenario BASE --from R --into R2 [--export]");
  if (scenario != "BASE") throw std::invalid_argument("transfer-region copies the scenario BASE only");
  return parsed;
}

// The match is exact, letter case included, so r1 does not find R1.
bool Lists(const std::vector<std::string>& regions, const std::string& region) {
  return std::find(regions.begin(), regions.end(), region) != regions.end();
}

// The details of a region made by an import: the other file's description and comment of the
// source region, as the region dialog offers them; a description, which the dialog requires, at the
// least.
regions::ExternalRegionDetails NewRegionDetails(const TransferArguments& arguments) {
  regions::ExternalRegionDetails details =
      regions::DetailsForNewTarget(arguments.file, arguments.from, arguments.from);
  if (details.description.empty()) details.description = arguments.into + " region";
  return details;
}

CommandResult TransferRegionCommand(Context& context, const std::vector<std::string>& operands) {
  const TransferArguments arguments = ParseTransfer(operands);
  if (folders::FolderExists(arguments.file)) return Refused(folders::FolderNotFileText(arguments.file));
  database::OpenModel& model = context.model;
  ui::Prompt& prompt = context.services.Prompt();
  const regions::ExternalDatabaseCheck check =
      regions::ValidateExternalDatabase(prompt, model, context.settings, arguments.file, arguments.importMode);
  if (check.outcome != regions::ExternalCheck::Passed) {
    // A failed check need not carry a message, so this test must stay ahead of the dereferences
    // below.
    if (!check.message) return Refused("no file given");
    regions::ShowTransferMessage(prompt, *check.message);
    return Refused(check.message->text);
  }
  // Working on a copy, the model database as given is another file to the open one, but never written.
  if (!arguments.importMode)
    if (const auto refused = folders::KeptFileRefusal(arguments.file, context.modelFiles)) return Refused(*refused);
  const std::vector<std::string> openRegions = modMultiRegion::RegionsComboNames(prompt, model);
  // check.regions holds the other file's regions, so an import looks up its source there and an
  // export among the open database's.
  const std::vector<std::string>& sourceRegions = arguments.importMode ? check.regions : openRegions;
  if (!Lists(sourceRegions, arguments.from)) return Refused("no region " + arguments.from + " to copy from");
  if (const auto refused = regions::RefusedTarget(arguments.into, arguments.importMode)) {
    regions::ShowTransferMessage(prompt, *refused);
    return Refused(refused->text);
  }
  // Only an import can make its target; an export needs the region to be in the other file
  // already.
  if (!arguments.importMode && !Lists(check.regions, arguments.into))
    return Refused("no region " + arguments.into + " in " + arguments.file);
  const bool newRegion = arguments.importMode && !Lists(openRegions, arguments.into);
  if (newRegion)
    if (const std::optional<std::string> refused = regions::RegionNameRefusal(arguments.into)) return Refused(*refused);

  // A new region is made after the transfer's checks, in the transaction of the data merged into it.
  std::function<bool()> createTarget;
  // Starts true so that a run that needs no new region, or ends before the callback is called, is
  // not reported as a failed creation.
  bool created = true;
  if (newRegion) {
    const regions::ExternalRegionDetails details = NewRegionDetails(arguments);
    const bool timesFamily = core::IsTimesFamily(context.settings.Family);
    // details is captured by value because it goes out of scope before RunTransfer runs the
    // callback. The assignment both stores the result for the check after the run and returns it
    // to RunTransfer.
    createTarget = [&prompt, &model, &arguments, details, &created, timesFamily] {
      return created = modMultiRegion::CreateRegion(prompt, model, timesFamily, arguments.into, details.description,
                                                    details.comment, true);
    };
  }
  context.progress.Event("begin");
  CommandResult result;
  std::string failure;
  result.committed =
      regions::RunTransfer(prompt, model, core::IsTimesFamily(context.settings.Family), arguments.importMode,
                           arguments.file, arguments.from, arguments.into, modLibraryUtils::MapCopies(),
                           &context.progress, &failure, createTarget);
  context.progress.Event("end");
  // Tested ahead of the general outcome, so the caller gets a refusal naming the region instead of
  // a plain "rolled back".
  if (!created) return Refused("region " + arguments.into + " could not be created");
  result.outcome = result.committed ? "committed" : "rolled back";
  result.reason = failure;
  return result;
}

}  // namespace

void RegisterRegionTransferCommand() { RegisterCommand("transfer-region", TransferRegionCommand); }

}  // namespace xchg
