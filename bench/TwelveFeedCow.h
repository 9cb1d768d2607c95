/*
 * Builds a shared simulation state for the benchmarks: a lactating cow whose ration comes from a
 * constant table of twelve feeds. Each Composition row gives a feed's name, classes, daily amount
 * and analysis, and lactatingCowWithTwelveFeeds turns the rows into FeedRecords in table order.
 * The state is first given program settings, then the factory simulation, and only then the
 * emptied feed list is filled. Fields the table does not carry get one fixed value for every feed,
 * and the third protein fraction is derived from the other two.
 */
#pragma once

// A lactating cow eating a 12-feed ration of common feeds, shared by the benchmarks.

#include "state/Defaults.h"
#include "state/SimulationState.h"

namespace kestrav::bench {

// The rows of RATION fill these fields by position, so a field added, removed or moved here shifts
// every value in the table.
struct Composition {
    const char* name;
    const char* category;
    const char* energyClass;
    const char* forage; // passage class
    float amount;       // kg DM/day
    // In each row these follow the amount in exactly this order, then ca and p; a row with a value
    // missing or swapped still compiles and silently feeds the wrong field.
    float dm, ndf, adf, lignin, cp, ndfip, adfip, prtA, prtB, kd, rupDigest, fat, ash;
    float ca, p;
};

// Typical values of common feeds, % DM unless the field says otherwise.
// clang-format off
constexpr Composition RATION[] = {
    {"Alfalfa Hay", "Grass/Legume Forage", "Forage", "Dry", 4.0f, 89, 42, 33, 7.5f, 19, 2.5f, 1.6f, 30, 55, 10, 70, 2.4f, 9.5f, 1.4f, 0.28f},
    {"Corn Silage", "Grain Crop Forage", "Forage", "Wet", 8.0f, 35, 44, 27, 2.8f, 8.5f, 1.2f, 0.8f, 48, 38, 4.5f, 70, 3.2f, 4.3f, 0.28f, 0.26f},
    {"Grass Silage", "Grass/Legume Forage", "Forage", "Wet", 2.0f, 36, 58, 36, 6, 14, 3, 1.8f, 42, 40, 8, 65, 3.4f, 9, 0.5f, 0.32f},
    {"Ground Corn", "Energy Source", "Concentrate", "Concentrate", 5.0f, 88, 9.5f, 3.4f, 0.9f, 9.4f, 1, 0.3f, 25, 70, 4.9f, 90, 4.2f, 1.5f, 0.04f, 0.3f},
    {"Barley Grain", "Energy Source", "Concentrate", "Concentrate", 1.5f, 89, 21, 7, 2, 12.4f, 1.5f, 0.4f, 28, 64, 11, 85, 2.2f, 2.9f, 0.06f, 0.39f},
    {"Soybean Meal", "Plant Protein", "Concentrate", "Concentrate", 2.2f, 89, 10, 6, 0.7f, 49.9f, 1.2f, 0.8f, 15, 83, 7.5f, 93, 1.6f, 7.2f, 0.4f, 0.71f},
    {"Canola Meal", "Plant Protein", "Concentrate", "Concentrate", 0.8f, 90, 28, 20, 9, 37.8f, 3.5f, 2, 22, 70, 8, 75, 5.4f, 7.4f, 0.76f, 1.2f},
    {"Whole Cottonseed", "By-Product/Other", "Concentrate", "Concentrate", 1.0f, 90, 50, 40, 13, 23.5f, 2.5f, 1.4f, 38, 55, 9, 80, 19.3f, 4.2f, 0.17f, 0.6f},
    {"Distillers Grains", "By-Product/Other", "Concentrate", "Concentrate", 0.8f, 90, 37, 19, 5.5f, 29.7f, 7, 4, 15, 70, 5, 80, 10, 5.2f, 0.22f, 0.83f},
    {"Blood Meal", "Animal Protein", "Animal", "Concentrate", 0.2f, 92, 0, 0, 0, 95, 0, 0, 5, 80, 1.5f, 80, 1.4f, 3.4f, 0.4f, 0.3f},
    {"Rumen Inert Fat", "Fat", "Fatty Acid", "Concentrate", 0.3f, 98, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84.5f, 15, 9, 0},
    {"Mineral Mix", "Vitamin/Mineral", "Vitamin/Mineral", "Concentrate", 0.2f, 98, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 18, 9},
};
// clang-format on

inline SimulationState lactatingCowWithTwelveFeeds() {
    // Settings come before the factory simulation, and resetFeeds(0) comes after it, so the
    // appended rows start from an emptied feed list rather than being added to the factory ration.
    SimulationState s;
    SetDefaultProgramSettings(s);
    applyFactoryDefaultSimulation(s);
    s.resetFeeds(0);
    for (const Composition& c : RATION) {
        FeedRecord f;
        f.FeedName = c.name;
        f.Category = c.category;
        f.EnergyEqClass = c.energyClass;
        f.ForageDescription = c.forage;
        // These values are the same for every row, so the twelve feeds differ only in what the
        // table gives.
        f.IFN = "None";
        f.Amount = c.amount;
        f.PAF = 1;
        f.DM = c.dm;
        f.NDF = c.ndf;
        f.ADF = c.adf;
        f.Lignin = c.lignin;
        f.CP = c.cp;
        f.NDFIP = c.ndfip;
        f.ADFIP = c.adfip;
        f.PrtA = c.prtA;
        f.PrtB = c.prtB;
        // The three protein fractions sum to 100. For Alfalfa Hay this gives 100 - 30 - 55 = 15,
        // and for the rows with both fractions 0 (fat and mineral) it gives 100.
        f.PrtC = 100 - c.prtA - c.prtB;
        f.Kd = c.kd;
        f.RUPDigest = c.rupDigest;
        f.Fat = c.fat;
        f.Ash = c.ash;
        f.Ca = c.ca;
        f.CaBio = 0.6f;
        f.P = c.p;
        f.PBio = 0.7f;
        // Every feed gets this same amino acid profile, whatever its protein content.
        f.Met = 1.8f;
        f.Lys = 5.5f;
        f.Arg = 5;
        f.His = 2.5f;
        f.Ile = 4;
        f.Leu = 8;
        f.Phe = 4.5f;
        f.Thr = 4;
        f.Trp = 1.2f;
        f.Val = 5;
        // Feeds with any crude protein get 1 and the rest get 0. Blood Meal (95) gets 1, while
        // Rumen Inert Fat and Mineral Mix (0) get 0.
        f.CPDigest = c.cp > 0 ? 1 : 0;
        f.NDFDigest = 0.5f;
        f.FatDigest = 0.95f;
        s.appendFeed(f);
    }
    return s;
}

} // namespace kestrav::bench
