#include "state/Defaults.h"

#include "state/Vocabulary.h"

namespace kestrav {

void applyFactoryDefaultSimulation(SimulationState& s) {
    s.ReportHeaders = {"", "Long Date", ""};
    s.ReportFooters = {"", "Page Number", ""};
    s.Comments.clear();
    s.AnimalType = AnimalTypes::LactatingCow;
    s.Age = 65;
    s.BodyWeight = 650;
    s.DaysPregnant = 122;
    s.ConditionScore = 3;
    s.DaysInMilk = 100;
    s.LactationNumber = 4;
    s.AgeAtFirstCalving = 24;
    s.CalvingInterval = 12;
    s.DesiredADG = 0;
    s.UseTargetADG = false;
    s.CalfBodyWeight = 0;
    s.CalfTemperature = 20;
    s.MatureWeight = 650;
    s.MWFromBreed = false;
    s.Breed = "Holstein";
    s.CalfBirthWeight = 45;
    s.CBWFromMW = false;
    s.MilkProduction = 70;
    s.MilkFat = 3;
    s.MilkTrueProtein = 3;
    s.MilkLactose = 4.78f;
    s.Temperature = 20;
    s.Grazing = false;
    s.Topography = "Flat";
    s.Distance = 0;
    s.OneWayTrips = 0;
    s.PreviousTemperature = 20;
    s.WindSpeed = 1;
    s.CoatCondition = "Clean/Dry";
    s.HeatStress = "None";
    s.HairDepth = 0.25f;
    s.NightCooling = true;
    s.resetFeeds(0);
    s.TotalDMI = 0;
}

void SetDefaultProgramSettings(SimulationState& s) {
    s.AutoSaveDefaults = true;
    s.PeriodicAutoSave = false;
    s.MetricUnits = true;
    s.DryMatterBasis = true;
    s.SumRes.fill("Blank");
    s.DefaultSumRes = true;
    s.CurrentForm = "Feeds";
    s.TrueProteinBasis = true;
}

} // namespace kestrav
