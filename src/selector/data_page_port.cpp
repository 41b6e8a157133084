#include "selector/data_page_port.h"

namespace selector {

namespace {

DataPagePort* installed = nullptr;

}  // namespace

DataPagePort* CurrentDataPage() { return installed; }

void SetCurrentDataPage(DataPagePort* page) { installed = page; }

}  // namespace selector
