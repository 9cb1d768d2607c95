# Qt is found once for every folder that draws windows; common, state and model never link it.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Test)
set(CMAKE_AUTOMOC ON)
