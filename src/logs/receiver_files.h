#pragma once
// The receivers whose logs share Dream's layout, told apart by the ReceiverVariant setting,
// and the file-dialog filters the user picks their files with.

#include <string>
#include <string_view>

#include "state/settings.h"

namespace kestrin {

// "description|pattern|description|pattern..." for the header file (DreamLog.txt) and the
// long-log file (DreamLogLong.csv) of the variant.
std::string HeaderFileFilter(ReceiverVariant variant);
std::string LongLogFileFilter(ReceiverVariant variant);

}  // namespace kestrin
