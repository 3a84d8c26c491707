// Inspects and writes save files as JSON; see SaveTool.h.
#include <iostream>
#include <string>
#include <vector>

#include "SaveTool.h"

int main(int argc, char** argv) {
    return brontovex::SaveTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
