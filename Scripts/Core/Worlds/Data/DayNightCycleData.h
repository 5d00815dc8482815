// The length of a world's day in seconds (24 game hours) and the hour at which
// each day period starts.
#pragma once

#include <map>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Worlds/Data/DayPeriodType.h"

namespace Tolvarin::Core::Worlds::Data {

struct DayPeriodTimeData {
    DayPeriodType Period = DayPeriodType::Morning;
    float DayTime = 0.0f;  // hour of the day, 0..24
    void Read(const Engine::AssetReader& reader);
};

class DayNightCycleData : public Engine::DataAsset {
public:
    static constexpr int DAY_DURATION_IN_HOURS = 24;

    int DayDuration = 3600;

    const std::vector<DayPeriodTimeData>& Periods() const { return _periods; }
    void SetPeriods(std::vector<DayPeriodTimeData> periods);
    // Hour each listed period starts at; the first listing of a period wins.
    const std::map<DayPeriodType, float>& DayTimesByPeriod() const { return _dayTimesByPeriod; }

    // Seconds into the day the period starts at, rounded half to even; an unlisted
    // period takes the first listed one's hour (0 with none listed).
    int CalculateDayTime(DayPeriodType period) const;
    // The period a time of day in seconds falls in: the listed one that started last.
    DayPeriodType PeriodAt(float seconds) const;

    void Read(const Engine::AssetReader& reader) override;

private:
    void BuildMap();
    std::vector<DayPeriodTimeData> _periods;
    std::map<DayPeriodType, float> _dayTimesByPeriod;
};

}  // namespace Tolvarin::Core::Worlds::Data
