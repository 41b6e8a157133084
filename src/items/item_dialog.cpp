/*
 * Makes item dialogs through one replaceable, program-wide factory and falls back to an inert
 * dialog when no factory is set or it returns null, so the result is never null.
 */
#include "items/item_dialog.h"

namespace items {

namespace {

// A dialog not built yet: it opens nothing and reports no success.
class AbsentItemDialog : public ItemDialog {
 public:
  void BeforeShow(std::string&, std::string&, std::string&, std::string&, std::int32_t&, std::int32_t&) override {}
  void ShowModal() override {}
  bool Succeeded() const override { return false; }
  const ItemDialogResult& Result() const override { return result_; }

 private:
  ItemDialogResult result_;
};

// Built on first use, so a factory registered during another file's static initialisation finds it
// ready.
ItemDialogFactory& Factory() {
  static ItemDialogFactory factory;
  return factory;
}

}  // namespace

void SetItemDialogFactory(ItemDialogFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<ItemDialog> MakeItemDialog(ItemDialogKind kind) {
  std::unique_ptr<ItemDialog> dialog = Factory() ? Factory()(kind) : nullptr;
  return dialog ? std::move(dialog) : std::make_unique<AbsentItemDialog>();
}

}  // namespace items
