#pragma once
// Batch Management, from the home page. Not built yet: it does nothing.

namespace cases {

void ShowBatchManagement();

}  // namespace cases
