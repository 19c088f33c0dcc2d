#pragma once

#include "network/NetworkErrors.h"
#include "network/NetworkInput.h"

#include <cstddef>
#include <optional>
#include <vector>

// The sections as a tree, by row.
struct NetworkTree
{
    std::size_t root = kNoSection;
    SectionArray<std::size_t> parents; // kNoSection for the root
    SectionArray<std::size_t> order;   // every row, each after its parent
    std::vector<bool> hasChildren;
};

// The children of each row in file order, sorted out by counting: those of row r are children[first[r]]
// up to children[first[r + 1]].
struct ChildLists
{
    SectionArray<std::size_t> first; // one more than the rows
    SectionArray<std::size_t> children;

    bool HasChildren(std::size_t row) const { return first[row + 1] > first[row]; }
};

// From each row's parent, kNoSection for none.
ChildLists ChildListsOf(const SectionArray<std::size_t>& parents);

// The tree of the sections' ids and parents; none, with the errors added, where the ids are not
// unique, a parent is unknown, there is not exactly one root, parents form a cycle, or a section
// without children has no outlet flow. Iterative throughout, and linear in the sections.
std::optional<NetworkTree> BuildTree(const SectionArray<SectionInput>& sections, NetworkErrors& errors);
