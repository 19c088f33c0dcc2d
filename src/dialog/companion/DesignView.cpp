#include "dialog/companion/DesignView.h"

#include "dialog/companion/DesignLabels.h"
#include "physics/PressureGradient.h"

SeriesId DesignView::PipeSeries() const
{
    return record.m_nMedium == MediumWater ? waterPipeSeries : DefaultPipeSeries(record.m_nMedium);
}

DesignForm DesignView::Form() const
{
    DesignInputTexts texts;
    for (std::size_t i = 0; i < kDesignInputCount; ++i)
        texts[i] = inputs[i];
    return ReadDesignForm(texts, record.m_nMedium, PipeSeries());
}

DesignResult DesignView::Design(const DesignForm& form) const
{
    return DesignFiguresOf(form.request, record, figures);
}

std::size_t PipeSeriesIndex(SeriesId series)
{
    for (std::size_t i = 0; i < kPipeSeriesChoices.size(); ++i)
        if (kPipeSeriesChoices[i] == series)
            return i;
    return 0;
}
