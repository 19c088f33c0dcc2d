#include "cli/Tool.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    return RunTool(argc, argv, std::cin, std::cout, std::cerr);
}
