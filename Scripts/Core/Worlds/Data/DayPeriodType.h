// The four named parts of a day the bed's picker can jump to.
#pragma once

namespace Tolvarin::Core::Worlds::Data {

enum class DayPeriodType : int { Morning = 0, Noon = 1, Evening = 2, Night = 3 };

// "Morning", "Noon", "Evening", "Night"; "Unknown" for any other value.
const char* DayPeriodName(DayPeriodType period);

}  // namespace Tolvarin::Core::Worlds::Data
