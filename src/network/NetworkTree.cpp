#include "network/NetworkTree.h"

#include "formats/QuotedText.h"

#include <string>
#include <string_view>
#include <functional>

namespace
{
// A cycle's message names at most this many of its ids.
constexpr std::size_t kCycleIdsNamed = 10;
constexpr std::string_view kArrow = " → ";

// The rows by id: open addressing with linear probing in a table of at least twice as many slots as
// sections. A slot holds row + 1 (0: empty) and the id's hash, so that a probe compares ids only
// where the hashes agree. One flat array instead of a node per id keeps a million sections' index
// small and its look-ups near each other.
class IdIndex
{
public:
    explicit IdIndex(const SectionArray<SectionInput>& sections) : m_sections(sections)
    {
        std::size_t capacity = kMinimumSlots;
        while (capacity < sections.size() * kSlotsPerSection)
            capacity *= 2;
        m_slots.assign(capacity, Slot{});
    }

    // The row already holding the id, or none after adding the row.
    std::optional<std::size_t> Add(std::size_t row)
    {
        const std::string_view id = m_sections[row].id;
        const std::size_t hash = Hash(id);
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask())
        {
            if (m_slots[slot].row == kEmpty)
            {
                m_slots[slot] = {row + 1, hash};
                return std::nullopt;
            }
            if (Holds(m_slots[slot], hash, id))
                return m_slots[slot].row - 1;
        }
    }

    std::optional<std::size_t> Find(std::string_view id) const
    {
        const std::size_t hash = Hash(id);
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask())
        {
            if (m_slots[slot].row == kEmpty)
                return std::nullopt;
            if (Holds(m_slots[slot], hash, id))
                return m_slots[slot].row - 1;
        }
    }

private:
    struct Slot
    {
        std::size_t row = 0; // row + 1
        std::size_t hash = 0;
    };

    static constexpr std::size_t kEmpty = 0;
    static constexpr std::size_t kMinimumSlots = 16;
    static constexpr std::size_t kSlotsPerSection = 2;

    static std::size_t Hash(std::string_view id) { return std::hash<std::string_view>{}(id); }
    std::size_t Mask() const { return m_slots.size() - 1; }
    bool Holds(const Slot& slot, std::size_t hash, std::string_view id) const
    {
        return slot.hash == hash && m_sections[slot.row - 1].id == id;
    }

    const SectionArray<SectionInput>& m_sections;
    SectionArray<Slot> m_slots;
};

IdIndex IndexIds(const SectionArray<SectionInput>& sections, NetworkErrors& errors)
{
    IdIndex index(sections);
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        if (sections[row].id.empty())
            continue;
        if (const std::optional<std::size_t> first = index.Add(row))
            errors.AddAt(row, kColumnId, "duplicate id " + QuotedText(sections[row].id) + ", first on " + std::string(errors.Place(*first)));
    }
    return index;
}

// Each row's parent row; kNoSection for a root and for an unknown parent (with an error).
SectionArray<std::size_t> ResolveParents(const SectionArray<SectionInput>& sections, const IdIndex& index,
                                         std::vector<std::size_t>& roots, NetworkErrors& errors)
{
    SectionArray<std::size_t> parents(sections.size(), kNoSection);
    for (std::size_t row = 0; row < sections.size(); ++row)
    {
        const std::string_view parent = sections[row].parent;
        if (parent.empty())
        {
            roots.push_back(row);
            continue;
        }
        if (const std::optional<std::size_t> found = index.Find(parent))
            parents[row] = *found;
        else
            errors.AddAt(row, kColumnParent, "unknown parent " + QuotedText(parent));
    }
    return parents;
}

void CheckRoots(const SectionArray<SectionInput>& sections, const std::vector<std::size_t>& roots,
                NetworkErrors& errors)
{
    if (roots.empty())
    {
        errors.AddForTable(kColumnParent, "no root: exactly one section, at the fan or pump, has no parent");
        return;
    }
    for (std::size_t i = 1; i < roots.size(); ++i)
        errors.AddAt(roots[i], kColumnParent,
                     "a second root besides " + QuotedText(sections[roots.front()].id) +
                         ": only one section may have no parent");
}

// The rows after their parents, from the roots down: a breadth-first walk with an explicit queue.
SectionArray<std::size_t> TopDownOrder(const SectionArray<std::size_t>& parents,
                                       const std::vector<std::size_t>& roots, std::vector<bool>& hasChildren)
{
    const ChildLists lists = ChildListsOf(parents);
    for (std::size_t row = 0; row < parents.size(); ++row)
        hasChildren[row] = lists.HasChildren(row);
    SectionArray<std::size_t> order;
    order.reserve(parents.size());
    order.assign(roots.begin(), roots.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t child = lists.first[order[i]]; child < lists.first[order[i] + 1]; ++child)
            order.push_back(lists.children[child]);
    return order;
}

std::string CycleText(const SectionArray<SectionInput>& sections, const std::vector<std::size_t>& cycle)
{
    std::string text;
    for (std::size_t i = 0; i < cycle.size() && i < kCycleIdsNamed; ++i)
        text += std::string(i > 0 ? kArrow : "") + QuotedText(sections[cycle[i]].id);
    if (cycle.size() > kCycleIdsNamed)
        text += std::string(kArrow) + "... (" + std::to_string(cycle.size()) + " sections)";
    return text + std::string(kArrow) + QuotedText(sections[cycle.front()].id);
}

// Sections the walk from the roots never reached hang on a cycle of parents, or on an unknown
// parent (already reported). Each cycle is reported once, at the row where its walk met it.
void ReportCycles(const SectionArray<SectionInput>& sections, const SectionArray<std::size_t>& parents,
                  const SectionArray<std::size_t>& order, NetworkErrors& errors)
{
    enum class Mark : unsigned char { Unseen, OnWalk, Done };
    std::vector<Mark> marks(sections.size(), Mark::Unseen);
    for (const std::size_t row : order)
        marks[row] = Mark::Done;
    std::vector<std::size_t> walk;
    for (std::size_t start = 0; start < sections.size(); ++start)
    {
        walk.clear();
        std::size_t row = start;
        while (row != kNoSection && marks[row] == Mark::Unseen)
        {
            marks[row] = Mark::OnWalk;
            walk.push_back(row);
            row = parents[row];
        }
        if (row != kNoSection && marks[row] == Mark::OnWalk)
        {
            std::vector<std::size_t> cycle;
            for (auto it = walk.rbegin(); *it != row; ++it)
                cycle.push_back(*it);
            cycle.push_back(row);
            errors.AddAt(row, kColumnParent, "the parents form a cycle, each the parent of the next: " + CycleText(sections, cycle));
        }
        for (const std::size_t walked : walk)
            marks[walked] = Mark::Done;
    }
}

void CheckOutlets(const SectionArray<SectionInput>& sections, const std::vector<bool>& hasChildren,
                  NetworkErrors& errors)
{
    for (std::size_t row = 0; row < sections.size(); ++row)
        if (!hasChildren[row] && !sections[row].bOutlet)
            errors.AddAt(row, kColumnFlowM3h,
                         "a section without children is an outlet and needs a flow above 0 (flow_m3h, flow_ls "
                         "or heat_output)");
}
} // namespace

ChildLists ChildListsOf(const SectionArray<std::size_t>& parents)
{
    const std::size_t count = parents.size();
    ChildLists lists;
    lists.first.assign(count + 1, 0);
    for (const std::size_t parent : parents)
        if (parent != kNoSection)
            ++lists.first[parent + 1];
    for (std::size_t row = 0; row < count; ++row)
        lists.first[row + 1] += lists.first[row];
    lists.children.resize(lists.first[count]);
    SectionArray<std::size_t> next(lists.first.begin(), lists.first.end() - 1);
    for (std::size_t row = 0; row < count; ++row)
        if (parents[row] != kNoSection)
            lists.children[next[parents[row]]++] = row;
    return lists;
}

std::optional<NetworkTree> BuildTree(const SectionArray<SectionInput>& sections, NetworkErrors& errors)
{
    const IdIndex index = IndexIds(sections, errors);
    std::vector<std::size_t> roots;
    NetworkTree tree;
    tree.parents = ResolveParents(sections, index, roots, errors);
    CheckRoots(sections, roots, errors);
    tree.hasChildren.assign(sections.size(), false);
    tree.order = TopDownOrder(tree.parents, roots, tree.hasChildren);
    if (tree.order.size() < sections.size())
        ReportCycles(sections, tree.parents, tree.order, errors);
    CheckOutlets(sections, tree.hasChildren, errors);
    if (roots.size() != 1 || !errors.Empty())
        return std::nullopt;
    tree.root = roots.front();
    return tree;
}
