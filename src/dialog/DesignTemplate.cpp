#include "dialog/DesignTemplate.h"

#include "dialog/DesignIds.h"
#include "dialog/companion/DesignLabels.h"

#include <span>
#include <string_view>
#include <vector>

namespace
{
constexpr int kDialogWidth = 370;

// Two columns, the captions and the texts; one line of text is 8 units high, a row 10.
constexpr int kLabelX = 7;
constexpr int kLabelWidth = 118;
constexpr int kTextX = 128;
constexpr int kTextWidth = kDialogWidth - kLabelX - kTextX;
constexpr int kFullWidth = kDialogWidth - 2 * kLabelX;
constexpr int kTextHeight = 8;
constexpr int kLineStep = 10;
constexpr int kHeadingGap = 6;
constexpr int kEditWidth = 44;
constexpr int kEditHeight = 12;
constexpr int kInputStep = 14;
constexpr int kMessageX = kTextX + kEditWidth + 3;
constexpr int kMessageWidth = kDialogWidth - kLabelX - kMessageX;
constexpr int kListHeight = 60;
// Wide enough for the longest entry, "Stahlrohr, mittelschwer (DIN EN 10255)", and the list's button.
constexpr int kListWidth = 160;
constexpr int kButtonWidth = 92;
constexpr int kWideButtonWidth = 110;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
constexpr int kBottomMargin = 7;

// The headings of the pieces, in the order of DesignPiece.
constexpr std::string_view kHeadings[] = {kHeadingDetails, kHeadingStandard, kHeadingTarget, kHeadingRun,
                                          kHeadingHeat};

// The pieces from the top of the window down.
constexpr DesignPiece kPieceOrder[] = {DesignPiece::Details, DesignPiece::Standard, DesignPiece::Run,
                                       DesignPiece::Target, DesignPiece::Heat};

using enum ControlKind;

// Collects the controls row by row; the ones the Tab key reaches first, in the order of the rows,
// then the labels, so that the Tab order runs from the top down.
class TemplateBuilder
{
public:
    void Heading(std::string_view text)
    {
        m_y += kHeadingGap;
        m_labels.push_back({Label, IDC_STATIC, text, kLabelX, m_y, kFullWidth, kTextHeight, WS_GROUP});
        m_y += kLineStep + 2;
    }

    void SeriesList()
    {
        m_labels.push_back({Label, IDC_STATIC, kLabelSeries, kLabelX, m_y, kLabelWidth, kTextHeight, WS_GROUP});
        m_stops.push_back({DropDownList, IDC_DESIGN_PIPE_SERIES, "", kTextX, m_y - 2, kListWidth, kListHeight,
                           WS_TABSTOP, kLabelSeries});
        m_y += kInputStep;
    }

    void Input(std::size_t nInput)
    {
        const std::string_view label = kInputLabels[nInput];
        m_labels.push_back({Label, IDC_STATIC, label, kLabelX, m_y, kLabelWidth, kTextHeight, WS_GROUP});
        m_stops.push_back({Edit, kDesignInputIds[nInput], "", kTextX, m_y - 2, kEditWidth, kEditHeight, WS_TABSTOP,
                           label});
        const int nMessage = IDC_DESIGN_MESSAGE + static_cast<int>(nInput);
        m_labels.push_back({Label, nMessage, "", kMessageX, m_y, kMessageWidth, kTextHeight, WS_GROUP});
        m_y += kInputStep;
    }

    void Line(DesignPiece piece, std::size_t nLine, std::string_view caption)
    {
        const int nCaption = DesignLineId(IDC_DESIGN_CAPTION, piece, nLine);
        const int nText = DesignLineId(IDC_DESIGN_TEXT, piece, nLine);
        m_labels.push_back({Label, nCaption, caption, kLabelX, m_y, kLabelWidth, kTextHeight, WS_GROUP});
        m_labels.push_back({Label, nText, kNoFigure, kTextX, m_y, kTextWidth, kTextHeight, WS_GROUP});
        m_captions.push_back({nText, nCaption});
        m_y += kLineStep;
    }

    void Note(int nId)
    {
        m_labels.push_back({Label, nId, "", kLabelX, m_y, kFullWidth, kTextHeight, WS_GROUP});
        m_y += kLineStep;
    }

    void Button(int nId, std::string_view text, int x, int cx)
    {
        m_stops.push_back({PushButton, nId, text, x, m_y, cx, kButtonHeight, WS_TABSTOP});
    }

    void NextRow(int nHeight) { m_y += nHeight; }

    DialogTemplate Finish(std::vector<ControlTemplate>& controls, std::vector<ControlCaption>& captions)
    {
        controls = m_stops;
        controls.insert(controls.end(), m_labels.begin(), m_labels.end());
        captions = m_captions;
        return {IDD_DESIGN, kDesignCaption, kDialogWidth, m_y + kBottomMargin, controls, {}, captions};
    }

private:
    int m_y = 0;
    std::vector<ControlTemplate> m_stops;
    std::vector<ControlTemplate> m_labels;
    std::vector<ControlCaption> m_captions;
};

void AddLines(TemplateBuilder& builder, DesignPiece piece)
{
    const std::span<const DesignLineSpec> lines = LinesOf(piece);
    for (std::size_t i = 0; i < lines.size(); ++i)
        builder.Line(piece, i, lines[i].caption);
}

void AddInputs(TemplateBuilder& builder, DesignPiece piece)
{
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
        if (RuleOf(static_cast<DesignInput>(i)).piece == piece)
            builder.Input(i);
}

DialogTemplate BuildDesignTemplate(std::vector<ControlTemplate>& controls, std::vector<ControlCaption>& captions)
{
    TemplateBuilder builder;
    for (const DesignPiece piece : kPieceOrder)
    {
        builder.Heading(kHeadings[static_cast<std::size_t>(piece)]);
        if (piece == DesignPiece::Standard)
            builder.SeriesList();
        AddInputs(builder, piece);
        AddLines(builder, piece);
    }
    builder.Note(IDC_DESIGN_HEAT_NOTE);
    builder.Button(IDC_DESIGN_TAKE_FLOW, "Volumenstrom übernehmen", kLabelX + kFullWidth - kWideButtonWidth,
                   kWideButtonWidth);
    builder.NextRow(kButtonHeight + 2 * kButtonGap);
    builder.Button(IDC_DESIGN_COPY, "Kopieren", kLabelX + kFullWidth - 2 * kButtonWidth - kButtonGap, kButtonWidth);
    builder.Button(IDCANCEL, "Schließen", kLabelX + kFullWidth - kButtonWidth, kButtonWidth);
    builder.NextRow(kButtonHeight);
    return builder.Finish(controls, captions);
}
} // namespace

const DialogTemplate& DesignTemplate()
{
    static std::vector<ControlTemplate> controls;
    static std::vector<ControlCaption> captions;
    static const DialogTemplate designTemplate = BuildDesignTemplate(controls, captions);
    return designTemplate;
}
