// The schematic parsed as XML: one group per section, the critical path marked.
#include "NetworkTestSupport.h"

#include "network/NetworkSvg.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <map>
#include <set>

namespace
{
constexpr std::string_view kCsv = "id,parent,length,flow_m3h,zeta,outlet_pa\n"
                                  "F,,10,,1.5,\n"
                                  "K1,F,6,720,0.5,20\n"
                                  "K2,F,8,,0.3,\n"
                                  "\"K3 <&> \"\"x\"\"\",K2,4,540,0.9,30\n"
                                  "K4,K2,7,360,1.1,30\n";

// The data-section and class of every <g>, by id.
std::map<std::string, std::string> Groups(const tinyxml2::XMLElement* svg, std::size_t& count)
{
    std::map<std::string, std::string> groups;
    count = 0;
    for (const tinyxml2::XMLElement* g = svg->FirstChildElement("g"); g; g = g->NextSiblingElement("g"))
    {
        ++count;
        const char* id = g->Attribute("data-section");
        const char* kind = g->Attribute("class");
        groups[id ? id : ""] = kind ? kind : "";
        EXPECT_TRUE(g->FirstChildElement("line")) << id;
    }
    return groups;
}

TEST(NetworkSvg, OneGroupPerSectionAndTheCriticalPathMarked)
{
    const NetworkTable table = TableOf(kCsv);
    const NetworkOptions options = RoundAirOptions(4.0);
    const NetworkResult result = SizeNetwork(table, options);
    ASSERT_TRUE(result.errors.empty());
    const std::string svg = NetworkSvg(table, result, options);

    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(svg.c_str(), svg.size()), tinyxml2::XML_SUCCESS) << document.ErrorStr();
    const tinyxml2::XMLElement* root = document.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Name(), "svg");
    EXPECT_STREQ(root->Attribute("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_STREQ(root->Attribute("version"), "1.1");

    std::size_t count = 0;
    const std::map<std::string, std::string> groups = Groups(root, count);
    EXPECT_EQ(count, table.RowCount());
    const std::set<std::string> critical(result.summary.criticalPath.begin(), result.summary.criticalPath.end());
    ASSERT_EQ(groups.size(), table.RowCount());
    for (std::size_t row = 0; row < table.RowCount(); ++row)
    {
        const std::string id(table.Cell(row, 0));
        const auto group = groups.find(id);
        ASSERT_NE(group, groups.end()) << id;
        EXPECT_EQ(group->second, critical.contains(id) ? "critical" : "") << id;
    }
    EXPECT_FALSE(critical.empty());
    EXPECT_LT(critical.size(), table.RowCount());
}

TEST(NetworkSvg, EachOutletIsMarkedWithItsThrottling)
{
    const NetworkTable table = TableOf(kCsv);
    const NetworkResult result = SizeNetwork(table, RoundAirOptions(4.0));
    const std::string svg = NetworkSvg(table, result, RoundAirOptions(4.0));
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(svg.c_str(), svg.size()), tinyxml2::XML_SUCCESS);
    std::size_t outlets = 0;
    for (const tinyxml2::XMLElement* g = document.RootElement()->FirstChildElement("g"); g;
         g = g->NextSiblingElement("g"))
    {
        if (!g->FirstChildElement("circle"))
            continue;
        ++outlets;
        bool throttleText = false;
        for (const tinyxml2::XMLElement* text = g->FirstChildElement("text"); text;
             text = text->NextSiblingElement("text"))
            throttleText = throttleText || std::string_view(text->GetText()).starts_with("Drosselung ");
        EXPECT_TRUE(throttleText) << g->Attribute("data-section");
    }
    EXPECT_EQ(outlets, 3u);
}
} // namespace
