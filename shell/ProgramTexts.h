#pragma once

// What the program tells the user about itself, on the splash screen and in the about box.
namespace kestrav::shell {

// The publication whose model the program follows.
inline constexpr const char* PUBLICATION_TITLE = "Lactorum";
inline constexpr const char* PUBLISHER_NAME = "Lactorum Council on Animal Nutrition";
inline constexpr const char* EDITION = "Fourth Revised Edition";
inline constexpr const char* PUBLISHER = "Published by the Lactorum Council on Animal Nutrition, "
                                         "Board on Livestock Science.";
inline constexpr const char* AUTHORING_GROUP =
    "Prepared by the Working Group on the Nutrient Requirements of Dairy Animals.";
// One member a line.
inline constexpr const char* MEMBERS = "Helena Marsh, Chair, Northfield College of Agriculture\n"
                                       "Tomas Arvid, Lindgren Institute of Animal Science\n"
                                       "Priya Raman, Eastmoor University\n"
                                       "Daniel Okafor, Riverbend Dairy Research Station\n"
                                       "Ingrid Soderholm, Westvale Agricultural University\n"
                                       "Marco Bellandi, Southport Veterinary School";
inline constexpr const char* PROGRAMMER_HEADING = "Program Development";
inline constexpr const char* PROGRAMMER = "Jonas Wetherell, Northfield College of Agriculture";
inline constexpr const char* DISCLAIMER =
    "This program follows the model of the publication named above. Because of the many variables involved, "
    "and the judgement needed in choosing the inputs, interpreting the outputs and applying the results, the "
    "publisher makes no claim for the accuracy of this software. The user alone bears the entire risk of its "
    "use.";

// The program's title, the caption of boxes that speak for the program as a whole.
inline constexpr const char* PROGRAM_TITLE = "Kestrav";

} // namespace kestrav::shell
