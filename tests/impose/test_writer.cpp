#include "ImposeKit.h"

#include <QFileInfo>

using kit::sameRect;

class SingleCopyWriter : public kit::WriterTest
{
};

TEST_F(SingleCopyWriter, PlainGridPlacesEveryPageInItsCell)
{
    opt.sh_wd = opt.prt_wd = "400";
    opt.sh_ht = opt.prt_ht = "200";
    const QString in = input("brochure.pdf", kit::samePages(8, 200, 100));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(QFileInfo(r.pdf_out).fileName(), "brochure_single.pdf");
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 2);
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    for (int sheet = 1; sheet <= 2; ++sheet) {
        EXPECT_EQ(kit::pageSize(r.pdf_out, sheet), QSizeF(400, 200));
        const auto placed = kit::placedPages(r.pdf_out, sheet);
        ASSERT_EQ(placed.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(sameRect(placed[k].rect, QRectF((k % 2) * 200, (k / 2) * 100, 200, 100)));
            EXPECT_TRUE(placed[k].unstretched);
        }
    }
}
