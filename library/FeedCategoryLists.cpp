/*
 * Maps each of the nine captioned dialog lists to the library categories it shows and a help id,
 * finds the list for a record's category, and builds a list item's text. A category is looked up
 * by scanning the lists in table order, so the first list naming it wins.
 */
#include "library/FeedCategoryLists.h"

#include "feedstore/FeedLibraryRecords.h"
#include "state/Vocabulary.h"

namespace kestrav::library {

namespace C = FeedCategories;

const std::array<CategoryList, CATEGORY_LIST_COUNT> CATEGORY_LISTS = {{
    {"Grass/Legume Forages", {C::GrassLegumeForage}, 10164},
    {"Grain Crop Forages", {C::GrainCropForage}, 10163},
    {"Energy Sources", {C::EnergySource}, 10162},
    {"Fats", {C::Fat}, 10161},
    {"Plant Protein", {C::PlantProtein}, 10160},
    {"Animal Protein", {C::AnimalProtein}, 10159},
    {"By-Product/Other Feeds", {C::ByProductOther}, 10158},
    {"Vitamins and Minerals", {C::VitaminMineral}, 10157},
    {"Calf Feeds", {C::CalfMilk, C::CalfStarter, C::CalfVitaminMineral}, 10156},
}};

std::optional<int> categoryListOf(std::string_view category) {
    for (int list = 0; list < CATEGORY_LIST_COUNT; ++list)
        for (std::string_view listed : CATEGORY_LISTS[static_cast<std::size_t>(list)].categories)
            if (!listed.empty() && listed == category) return list;
    return std::nullopt;
}

// For example, a user feed shows as "* " followed by its library text.
std::string feedListItemText(const std::string& feedName, bool userFeed) {
    const std::string name = feedstore::feedLibraryText(feedName);
    return userFeed ? "* " + name : name;
}

} // namespace kestrav::library
