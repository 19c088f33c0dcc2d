/*
 * Checks the icon that ProgramIcon() returns against the PNG resources of its group. The first
 * test compares the offered sizes and then each picture's pixels with the file it should come
 * from. The second copies the icon, detaches the copy and expects the same sizes and the same
 * 48-pixel picture from both.
 */
#include "platform/native/ProgramIcon.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

namespace
{
struct IconPicture
{
    int nSize;
    const char* path;
};

// Every picture of the icon group, as a window system asks for it by size.
constexpr IconPicture kIconPictures[] = {
    {32, ":/icon/103/talvoro-32.png"},
    {48, ":/icon/103/talvoro-48.png"},
    {256, ":/icon/103/talvoro-256.png"},
};
} // namespace

TEST(ProgramIcon, OffersEveryPictureOfItsGroupAtItsOwnSize)
{
    QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    QList<QSize> expectedSizes;
    for (const IconPicture& picture : kIconPictures)
        expectedSizes.push_back(QSize(picture.nSize, picture.nSize));
    QList<QSize> sizes = icon.availableSizes();
    // The order of availableSizes() is not relied on; kIconPictures has to stay in ascending size
    // for this comparison.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, expectedSizes);
    for (const IconPicture& picture : kIconPictures)
    {
        // With transparency, which a conversion to RGB32 would resolve differently for the two.
        constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
        const QImage image = icon.pixmap(QSize(picture.nSize, picture.nSize), 1.0).toImage();
        EXPECT_EQ(image.convertToFormat(kFormat), QImage(picture.path).convertToFormat(kFormat)) << picture.path;
    }
}

TEST(ProgramIcon, ADetachedCopyAnswersLikeTheOriginal)
{
    const QIcon icon = ProgramIcon();
    QIcon copy = icon;
    // Without this the copy would share the original's data and the comparisons would prove
    // nothing.
    copy.detach();
    EXPECT_EQ(copy.availableSizes(), icon.availableSizes());
    EXPECT_EQ(copy.pixmap(QSize(48, 48), 1.0).toImage(), icon.pixmap(QSize(48, 48), 1.0).toImage());
}
