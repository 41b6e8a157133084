/*
 * Keeps an unowned pointer to the current data page, null until one is set.
 */
#include "selector/data_page_port.h"

namespace selector {

namespace {

DataPagePort* g_dataPage = nullptr;

}  // namespace

DataPagePort* CurrentDataPage() { return g_dataPage; }

void SetCurrentDataPage(DataPagePort* page) { g_dataPage = page; }

}  // namespace selector
