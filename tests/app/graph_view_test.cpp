#include "app_fixture.h"

using GraphView = AppFixture;

TEST_F(GraphView, EightVerticesSitClockwiseFromTheTop) {
    AdoptMatrix(MakeMatrix(8, {{0, 4}}));
    ASSERT_EQ(VertexPanels.size(), 8u);
    EXPECT_EQ(VertexPanels[0]->Left(), 257);
    EXPECT_EQ(VertexPanels[0]->Top(), 41);
    EXPECT_EQ(VertexPanels[1]->Left(), 398);
    EXPECT_EQ(VertexPanels[1]->Top(), 99);
    EXPECT_EQ(VertexPanels[4]->Left(), 257);
    EXPECT_EQ(VertexPanels[4]->Top(), 441);
    EXPECT_EQ(VertexPanels[6]->Left(), 57);
    EXPECT_EQ(VertexPanels[6]->Top(), 241);
    TSnapshot shot = Form1->Panel1->Snapshot();
    shot.SavePng("/tmp/graph_view.png");
    EXPECT_EQ(shot.At(257 + 4, 41 + 4), ColorToRGB(clLime));
    EXPECT_EQ(shot.At(272, 250), 0u);
}
