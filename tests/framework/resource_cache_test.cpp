/*
 * Saves pictures, sounds and texts to a folder on disk and reads them back through a cache that
 * keeps an index of ids. Save and remove return operations, which the tests run to their end and
 * question for an error; a read has its result at once. A cache learns of files already on disk
 * when it is initialized, so tests write files directly and initialize again. The last test covers
 * a catalog that serves sprites from memory by their address.
 */
#include "framework/resources/byte_array_envelope.h"
#include "framework/resources/resource_getter_catalog.h"
#include "framework/resources/resource_local_saving.h"
#include "host/core/time.h"
#include "host/files/files.h"
#include "tests/support/host_test.h"

namespace Moonpebble
{
namespace
{

using namespace std::literals;
using testing::ElementsAre;

// Gives the same folder for every type, so the files of one type are visible to the others.
struct OneFolder : IResourceSavingSettings
{
    std::filesystem::path Root;

    std::filesystem::path GetFolderRoot(ResourceType) const override { return Root; }
};

// The second pixel is half transparent, so a format that lost the alpha channel would show in the
// comparison.
TexturePtr TwoPixels()
{
    return Texture::FromRgba(2, 1, {1, 2, 3, 255, 4, 5, 6, 128});
}

struct ResourceCache : HostTest
{
    ResourceCache()
    {
        Settings->Root = Root;
        Cache.Initialize(Settings);
    }

    // Runs the host until the operation ends. An empty string means success, and "not done" that
    // it did not end in the time RunUntil allows.
    std::string ErrorOf(const OperationPtr<>& operation)
    {
        return RunUntil([&] { return operation->IsDone(); }) ? operation->Error() : "not done";
    }

    const std::filesystem::path Root = Home.Path() / "cache";
    const std::shared_ptr<OneFolder> Settings = std::make_shared<OneFolder>();
    ResourceLocalSaving Cache;
};

TEST_F(ResourceCache, APictureIsAPngInAnEnvelopeNamedAfterItsUrl)
{
    const ResourceSavingInfo cat{"https://cdn.test/img/cat.png?v=2", ResourceType::Sprite};
    ASSERT_EQ(ErrorOf(Cache.Save(cat, TwoPixels())), "");
    // Saving the same resource again must replace it; the list of ids below still has one entry.
    ASSERT_EQ(ErrorOf(Cache.Save(cat, TwoPixels())), "");
    // The colon and the question mark are dropped from the id. In the file name each slash becomes
    // a backslash, and reading the names back turns it into a slash again.
    EXPECT_THAT(Cache.GetCachedFilesIds(ResourceType::Sprite), ElementsAre("https//cdn.test/img/cat.pngv=2"));

    const std::string png(AsText(*TwoPixels()->EncodeToPng()));
    // The expected bytes below write the length as one byte followed by three zeros, which is
    // right just for lengths under 256.
    ASSERT_LT(png.size(), 256u);
    EXPECT_EQ(*Files::ReadText(Root / R"(https\\cdn.test\img\cat.pngv=2)"),
              "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\x0F\1\0\0\0"s + char(png.size()) + "\0\0\0\2"s + png +
                  "\x0B");

    // A second cache on the same folder stands for the next start of the program: it has to find
    // the picture from the file alone.
    ResourceLocalSaving nextRun;
    nextRun.Initialize(Settings);
    const auto sprite = ValueAs<SpritePtr>(nextRun.Get(cat)->Result());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(*sprite->Texture->ToRgba(), *TwoPixels()->ToRgba());
    EXPECT_EQ(sprite->Pivot, Vec2(0));
}

TEST_F(ResourceCache, SoundsAndTextsComeBack)
{
    ASSERT_EQ(ErrorOf(Cache.Save(AudioClip::FromSamples("", {2, 8000}, {1, 0, -1, 0}), "a/tune.ogg")), "");
    const auto clip = ValueAs<AudioClipPtr>(Cache.Get({"a/tune.ogg", ResourceType::Sound})->Result());
    ASSERT_TRUE(clip);
    // The clip was saved without a name; it comes back named after the part of the id that follows
    // the dot.
    EXPECT_EQ(clip->Name(), "ogg");
    // Two frames of two channels give four values, in the order they were saved.
    EXPECT_THAT(clip->GetData(0, 2), ElementsAre(1, 0, -1, 0));

    // The same text as plain UTF-8, as UTF-8 with a byte order mark, and as UTF-16 with a mark in
    // either byte order. The mark must be recognized and left out of the result.
    for (const std::string& stored :
         {"é🌙"s, "\xEF\xBB\xBFé🌙"s, "\xFF\xFE\xE9\0\x3C\xD8\x19\xDF"s, "\xFE\xFF\0\xE9\xD8\x3C\xDF\x19"s})
    {
        ASSERT_EQ(ErrorOf(Cache.Save(stored, "text")), "");
        EXPECT_EQ(ValueAs<std::string>(Cache.Get({"text", ResourceType::Json})->Result()), "é🌙");
    }
}

TEST_F(ResourceCache, AFileThatCannotBeReadBackIsDropped)
{
    const Bytes whole = ByteArrayEnvelope::Wrap(*TwoPixels()->EncodeToPng());
    Bytes boastful = whole;
    // The envelope has a 17-byte header, a record byte, a 4-byte id and then a 4-byte length,
    // lowest byte first, at 22 to 25. Setting byte 25 makes the length claim more than two
    // thousand million bytes.
    boastful[25] = 0x7F;
    for (const ResourceType kind : {ResourceType::Sprite, ResourceType::Sound})
        for (const Bytes& content :
             {Bytes(), Bytes(whole.begin(), whole.end() - 9), boastful, ByteArrayEnvelope::Wrap(AsBytes("nonsense"))})
        {
            ASSERT_TRUE(Files::Write(Root / "bad", content));
            // The file was written past the cache, which learns of it by reading the folder anew.
            Cache.Initialize(Settings);
            ASSERT_TRUE(Cache.Exists({"bad", kind}));
            EXPECT_TRUE(Cache.Get({"bad", kind})->IsError());
            // A failed read removes both the index entry and the file, so the resource can be
            // fetched again.
            EXPECT_FALSE(Cache.Exists({"bad", kind}));
            EXPECT_FALSE(Files::Exists(Root / "bad"));
        }
}

TEST_F(ResourceCache, RefusalsAreErrorsOfTheOperation)
{
    EXPECT_EQ(Cache.Get({"cat", ResourceType::Sprite})->Error(), "Try to load not cached Sprite file with id: cat");
    EXPECT_EQ(ErrorOf(Cache.Remove({"cat", ResourceType::Sprite})), "Try to remove not cached file cat");
    EXPECT_EQ(ErrorOf(Cache.Save({"cat", ResourceType::Unknown}, "text")), "Cannot save type Unknown");
    EXPECT_EQ(ErrorOf(ResourceLocalSaving().Save("text"s, "id")), "Need initialize before using");
    // A value that does not fit the stated type is thrown at the caller and not reported through
    // the operation.
    EXPECT_THROW(Cache.Save({"cat", ResourceType::Sprite}, "text"), std::invalid_argument);
    // With question marks and colons dropped, these become an empty name, "." or "..", none of
    // which can name a file; the last is too long for one.
    for (const std::string& id : {""s, "?:"s, "."s, ".?."s, std::string(300, 'a')})
        EXPECT_THAT(ErrorOf(Cache.Save("text"s, id)), testing::StartsWith("No file can be named")) << id;

    // A folder in the file's place makes the write fail, and the id must then not be listed as
    // cached.
    ASSERT_TRUE(Files::CreateFolder(Root / "taken"));
    EXPECT_NE(ErrorOf(Cache.Save("text"s, "taken")), "");
    EXPECT_FALSE(Cache.Exists({"taken", ResourceType::Json}));
}

TEST_F(ResourceCache, ClearingASharedFolderSparesOnlyItsSubFolders)
{
    // Saving drops colons, so "odd:name" cannot come from the cache itself, yet clearing has to
    // remove it too.
    for (const char* name : {"one", "odd:name", "sub/kept"})
        ASSERT_TRUE(Files::WriteText(Root / name, "12345"));
    Cache.Initialize(Settings);
    // The two files directly in the folder hold 10 bytes, counted once each for sprites, sounds
    // and texts, which share it.
    EXPECT_EQ(Cache.GetCacheSizeInBytes(), 30u);
    EXPECT_EQ(ErrorOf(Cache.RemoveAll()), "");
    EXPECT_TRUE(Files::FilesIn(Root).empty());
    EXPECT_TRUE(Cache.GetCachedFilesIds(ResourceType::Sprite).empty());
    EXPECT_TRUE(Files::Exists(Root / "sub/kept"));
}

TEST_F(ResourceCache, OverlappingSavesOnWorkersStayWholeAndQuittingWaitsForThem)
{
    // Uses real time, so that the workers' writes can overlap with each other and with the reads.
    Service<FrameClock>().IsVirtual = false;
    constexpr std::size_t SIZE = 100'000;
    std::vector<OperationPtr<>> saves;
    for (int i = 0; i < 60; ++i)
    {
        // Twenty saves compete for each of three ids. Each text repeats a single letter, so a file
        // mixed from two saves would give itself away.
        saves.push_back(Cache.Save(std::string(SIZE, char('A' + i)), "id" + std::to_string(i % 3)));
        if (const auto read = Cache.Get({"id0", ResourceType::Json}); !read->IsError())
        {
            const auto text = ValueAs<std::string>(read->Result());
            EXPECT_TRUE(text == std::string(SIZE, text[0]));
        }
    }
    // No frame is run before the restart: quitting has to wait for the saves still under way.
    RestartHost();
    for (const auto& save : saves)
        EXPECT_TRUE(save->IsDone() && !save->IsError());
    EXPECT_THAT(Cache.GetCachedFilesIds(ResourceType::Json), testing::UnorderedElementsAre("id0", "id1", "id2"));
    // Three files for three ids also means that no partly written file is left over.
    EXPECT_EQ(Files::FilesIn(Root).size(), 3u);
}

using ResourceCatalog = HostTest;

TEST_F(ResourceCatalog, TheFirstEntryWinsAndTheDefaultStandsIn)
{
    const SpritePtr first = Sprite::Create(TwoPixels()), second = Sprite::Create(TwoPixels());
    // The second sprite is both the duplicate entry and the default, so getting the first for
    // "url" shows that the earlier entry was kept. "URL" differs in case, is not found and yields
    // the default.
    ResourceGetterCatalog catalog({{"Home", {{"Cat", "url", first}}}, {"Book", {{"Dog", "url", second}}}}, second);
    EXPECT_FALSE(catalog.IsExist("url"));
    catalog.Initialize();
    EXPECT_THAT(Logged.Lines(Log::Level::Error),
                ElementsAre("Resource Dog with url url on group Book already on dictionary"));
    EXPECT_EQ(catalog.GetSprite("url"), first);
    EXPECT_EQ(catalog.GetSprite("URL"), second);
}

}
}
