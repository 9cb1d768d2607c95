#pragma once

#include "state/FeedRecord.h"
#include "state/ModelResults.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrav {

inline constexpr int MAX_FEEDS = 255; // NumFeeds is one byte
// The largest total the ration window's total intake box takes, in every unit and basis; so no
// total it holds, nor a feed's share of one, is more than this many kg DM/day.
inline constexpr float MAX_TOTAL_INTAKE = 10000;

// The one simulation in memory with the program settings and the shared working state. Every
// quantity is metric; windows convert at their edge.
struct SimulationState {
    // --- Animal inputs, in the order of the simulation file ---
    std::string AnimalType;      // one of AnimalTypes
    float Age = 0;               // months
    float BodyWeight = 0;        // kg
    int16_t DaysPregnant = 0;    // days; a model run caps it at 279
    float ConditionScore = 0;    // 1 to 5
    int16_t DaysInMilk = 0;      // days, 0 unless lactating
    uint8_t LactationNumber = 0; // 0 unless lactating
    float AgeAtFirstCalving = 0; // months
    float CalvingInterval = 0;   // months
    int16_t DesiredADG = 0;      // g/day, replacement heifer
    bool UseTargetADG = false;   // heifer: the model's target gain replaces DesiredADG
    float CalfBodyWeight = 0;    // kg, young calf
    float CalfTemperature = 0;   // degrees C, young calf
    float MatureWeight = 0;      // kg
    bool MWFromBreed = false;
    std::string Breed;
    float CalfBirthWeight = 0; // kg
    bool CBWFromMW = false;
    float MilkProduction = 0;  // kg/day
    float MilkFat = 0;         // %
    float MilkTrueProtein = 0; // %
    float MilkLactose = 0;     // %
    float Temperature = 0;     // degrees C
    bool Grazing = false;
    std::string Topography;        // "Flat" or "Hilly"
    float Distance = 0;            // m, whole metres
    int16_t OneWayTrips = 0;       // per day
    float PreviousTemperature = 0; // degrees C
    float WindSpeed = 0;           // km/h
    std::string CoatCondition;     // "Clean/Dry", "Some Mud", "Wet/Matted", "Covered with Snow/Mud"
    std::string HeatStress;        // "None", "Rapid/Shallow", "Open Mouth"
    float HairDepth = 0;           // cm
    bool NightCooling = false;

    // --- The ration ---
    // Exactly NumFeeds elements; feed(i) maps the one-based index i onto it.
    std::vector<FeedRecord> Feeds;
    uint8_t NumFeeds = 0;
    // kg DM/day, the sum of the feeds' Amount: the members below that change the ration keep it so.
    float TotalDMI = 0;
    uint8_t NewFeedIndex = 0; // feed added last by the feed selection dialog

    // --- Simulation texts ---
    std::string Comments;                     // may hold CR LF line breaks
    std::array<std::string, 3> ReportHeaders; // left, centre, right: empty or an item name
    std::array<std::string, 3> ReportFooters;

    // --- Program settings (the settings file) ---
    bool AutoSaveDefaults = false;
    bool PeriodicAutoSave = false;
    bool MetricUnits = false;
    bool DryMatterBasis = false;
    std::array<std::string, 10> SumRes; // "Blank" is an empty slot
    bool DefaultSumRes = false;
    std::string DefaultZoom; // "Page Width", "Whole Page", "Two Pages", "Thumbnail" or "75%"
    std::string CurrentForm; // "Inputs", "Feeds", "Ration" or "Reports"
    bool TrueProteinBasis = false;

    // --- Working state, never stored ---
    std::string AppPath; // program folder (or the per-user data folder), without trailing "/"
    std::string HelpPath;
    std::string SimulationFolder; // with its trailing separator
    std::string SimulationFileName;
    std::optional<double> LastAutoSaveTime; // fraction of a day; empty until first set
    bool ProgramLoading = false;
    int32_t ReportSelection = 0; // bit i: report list item i was ticked
    bool ReportListWasCalf = false;
    int16_t CurrentInputTab = 0; // an InputTab: 0 settings, 1 description, 2 production, 3 management
    int16_t CurrentFeed = 0;     // 0 = none
    int16_t DisplayedFeed = 0;
    std::string CurrentFeedName;

    // Display scratch: set immediately before a text is built or read back.
    std::string UnitLabel;
    float UnitFactor = 0;
    std::string NumFormat;

    ModelResults Results;

    // One-based access to the ration; an index outside 1..NumFeeds raises error 9.
    FeedRecord& feed(int index);
    const FeedRecord& feed(int index) const;

    // Replaces the ration by `count` empty records.
    void resetFeeds(int count);
    // Appends a record, raising NumFeeds; the 256th feed raises error 6 and changes nothing.
    void appendFeed(FeedRecord record);
    // Removes feed `index` (one-based) and closes the gap.
    void removeFeed(int index);
    // Sets the Amount of feed `index` (one-based), kg DM/day.
    void setAmount(int index, float amount);
    // Swaps feeds `a` and `b` (one-based); the total is summed again in the new order, which a float
    // sum depends on.
    void swapFeeds(int a, int b);
    // The sum of the feeds' Amount in feed order, in 32-bit floats: what TotalDMI holds.
    float amountsTotal() const;

    bool operator==(const SimulationState&) const = default;
};

// The program's one state.
SimulationState& state();

} // namespace kestrav
