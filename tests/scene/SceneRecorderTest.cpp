#include <gtest/gtest.h>

#include "SceneRecorder.h"

namespace {

// Each verb becomes one item with the drawing state it was made in and the meaning last
// described; a text remembers its line below the last place the cursor was set to.
TEST(SceneRecorder, WritesEachVerbDownWithItsStateAndMeaning)
{
    SceneRecorder r;
    r.SetForeColor(Rgb(1, 2, 3));
    r.SetFillColor(Rgb(9, 9, 9));
    r.SetLineWidth(2);
    r.Describe({Shows::Celula, 2, 3, 17});
    r.SetFillStyle(0);
    r.DrawBox(10, 10, 20, 20);
    r.SetFillStyle(1);
    r.DrawLine(0, 0, 5, 5, Rgb(4, 5, 6));
    r.SetFontName("ARIAL");
    r.SetFontSize(12);
    r.PrintCentred(17, 10, 10, 20, 20);
    r.Describe({});
    r.SetTextX(7);
    r.SetTextY(30);
    r.PrintLine("um");
    r.PrintLine(std::int16_t{5});
    r.DrawBox(0, 0, 1, 1);

    const std::vector<SceneItem>& itens = r.Recorded().items;
    ASSERT_EQ(itens.size(), 6u);
    EXPECT_EQ(itens[0].kind, SceneItem::Kind::Box);
    EXPECT_EQ(itens[0].fill, Rgb(9, 9, 9));
    EXPECT_EQ(itens[0].colour, Rgb(1, 2, 3));
    EXPECT_EQ(itens[0].lineWidth, 2);
    EXPECT_EQ(itens[1].colour, Rgb(4, 5, 6));
    EXPECT_EQ(itens[2].text, "17");
    EXPECT_EQ(itens[2].points, 12);
    EXPECT_EQ(itens[2].meaning, (Meaning{Shows::Celula, 2, 3, 17}));
    EXPECT_EQ(r.Recorded().NumberAt({2, 3}), 17);
    EXPECT_EQ(r.Recorded().NumberAt({3, 2}), std::nullopt);
    EXPECT_EQ(itens[3].text, "um");
    EXPECT_EQ(itens[3].at.x1, 7);
    EXPECT_EQ(itens[3].line, 0);
    EXPECT_EQ(itens[4].text, " 5");
    EXPECT_EQ(itens[4].at.x1, 0) << "the cursor goes back to the left edge";
    EXPECT_EQ(itens[4].line, 1);
    EXPECT_EQ(itens[4].meaning.what, Shows::Other);
    EXPECT_FALSE(itens[5].fill.has_value());
}

}  // namespace
