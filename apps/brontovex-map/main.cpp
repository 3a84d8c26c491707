// Prints what the game builds from a Tiled map; see MapTool.h.
#include <iostream>
#include <string>
#include <vector>

#include "MapTool.h"

int main(int argc, char** argv) { return brontovex::MapTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr); }
