/*
 * Converts between the named periods of a day and seconds into it, scaled by the length of the
 * day. The period list is the source and the map a lookup built from it, so each change to the
 * list ends with BuildMap.
 */
#include "Scripts/Core/Worlds/Data/DayNightCycleData.h"

#include <cmath>

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Worlds::Data {

ENGINE_REGISTER_ASSET(DayNightCycleData);

const char* DayPeriodName(DayPeriodType period) {
    switch (period) {
        case DayPeriodType::Morning: return "Morning";
        case DayPeriodType::Noon: return "Noon";
        case DayPeriodType::Evening: return "Evening";
        case DayPeriodType::Night: return "Night";
    }
    return "Unknown";
}

void DayPeriodTimeData::Read(const Engine::AssetReader& reader) {
    reader.Field("Period", Period);
    reader.Field("DayTime", DayTime);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(DayTime >= 0.0f && DayTime <= 24.0f)) reader.Fail("DayTime", "must be an hour from 0 to 24");
}

void DayNightCycleData::Read(const Engine::AssetReader& reader) {
    reader.Optional("DayDuration", DayDuration);
    if (DayDuration <= 0) reader.Fail("DayDuration", "must be at least one second");
    reader.Optional("_periods", _periods);
    BuildMap();
}

void DayNightCycleData::SetPeriods(std::vector<DayPeriodTimeData> periods) {
    _periods = std::move(periods);
    BuildMap();
}

void DayNightCycleData::BuildMap() {
    _dayTimesByPeriod.clear();
    // emplace ignores a period already present, which is what makes the first listing win.
    for (const auto& p : _periods) _dayTimesByPeriod.emplace(p.Period, p.DayTime);
}

int DayNightCycleData::CalculateDayTime(DayPeriodType period) const {
    float hours = 0.0f;
    if (auto it = _dayTimesByPeriod.find(period); it != _dayTimesByPeriod.end()) {
        hours = it->second;
    } else if (!_periods.empty()) {
        hours = _periods.front().DayTime;
    }
    // A 3600 s day has 150 s to the hour, so 7.5 h is 1125. In a 60 s day, 5 h is 12.5 and rounds
    // to 12, while 7 h is 17.5 and rounds to 18.
    const float seconds = hours * static_cast<float>(DayDuration) / static_cast<float>(DAY_DURATION_IN_HOURS);
    return static_cast<int>(std::nearbyint(seconds));  // the default rounding mode: halves to even
}

DayPeriodType DayNightCycleData::PeriodAt(float seconds) const {
    // Needs a DayDuration above 0, which Read checks.
    const float hour = seconds * static_cast<float>(DAY_DURATION_IN_HOURS) / static_cast<float>(DayDuration);
    // The period that started last before this hour; before the first start of the
    // day the last one of the previous day still runs.
    const DayPeriodTimeData* best = nullptr;
    const DayPeriodTimeData* latest = nullptr;
    for (const auto& p : _periods) {
        if (!latest || p.DayTime > latest->DayTime) latest = &p;
        // With starts at 6, 12, 18 and 22 h and a 3600 s day, 900 s is hour 6 and gives the 6 h
        // period. 300 s is hour 2, before every start, so best stays null and the 22 h period is
        // returned.
        if (p.DayTime <= hour && (!best || p.DayTime > best->DayTime)) best = &p;
    }
    if (best) return best->Period;
    return latest ? latest->Period : DayPeriodType::Morning;
}

}  // namespace Tolvarin::Core::Worlds::Data
