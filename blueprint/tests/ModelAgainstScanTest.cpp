// The model answers its look-ups from its own structures and removes bricks in batches. Here a
// plain model that finds every brick by scanning the list and removes one brick at a time, cell
// by cell, runs the same random edits beside it: the brick lists, the bricks found and the
// enclosed bits must stay the same, and the spatial index must find what the scan finds.
#include "BlueprintImpl.h"

#include <blueprint/Model.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace
{
using Box = Common::AlignedBox<int>;
using Cell = Vyko::three_dimensional_coordinate<int>;
using Brick = boost::intrusive_ptr<Model::IBrick>;

// Orders cells by z, then y, then x, the order pending enclosure tests run in.
struct ZyxLess
{
    bool operator()(const Cell& a, const Cell& b) const
    {
        return std::tie(a.m_z, a.m_y, a.m_x) < std::tie(b.m_z, b.m_y, b.m_x);
    }
};

// A cell is held when the one-cell box at it lies inside the box.
bool Holds(const Box& box, const Cell& cell)
{
    return box.Contains(Box{cell, cell});
}

// Bricks by number; the numbers are those of the model's bricks, whose addresses order overlap
// removals.
class ScanningModel
{
public:
    // A brick's last placed box, whether it is a Cube, and the enclosed bit the scan expects it to
    // carry.
    struct Piece
    {
        Box box;
        bool cube = true;
        bool enclosed = false;
    };

    // addressLess orders two brick numbers by the addresses of the model's bricks with those
    // numbers.
    explicit ScanningModel(const Box& box, std::function<bool(int, int)> addressLess)
        : m_box(box), m_addressLess(std::move(addressLess))
    {
    }

    void Place(int number, const Box& box)
    {
        // A brick placed again is first removed from where it stands.
        if (std::find(m_list.begin(), m_list.end(), number) != m_list.end())
        {
            RemoveAt(m_pieces[number].box.m_min);
        }
        // The box is recorded even when it falls outside the model, in which case the brick is not
        // listed at all.
        m_pieces[number].box = box;
        if (!m_box.Contains(box))
        {
            return;
        }
        std::vector<int> overlapped;
        for (const int other : m_list)
        {
            const Box& held = m_pieces[other].box;
            if (Common::Intersect<int>({held.m_min.m_x, held.m_max.m_x}, {box.m_min.m_x, box.m_max.m_x}) &&
                Common::Intersect<int>({held.m_min.m_y, held.m_max.m_y}, {box.m_min.m_y, box.m_max.m_y}) &&
                Common::Intersect<int>({held.m_min.m_z, held.m_max.m_z}, {box.m_min.m_z, box.m_max.m_z}))
            {
                overlapped.push_back(other);
            }
        }
        // Overlapped bricks are removed in address order, mirroring the model; each removal can
        // clear the enclosed bits of its neighbours.
        std::sort(overlapped.begin(), overlapped.end(), m_addressLess);
        for (const int other : overlapped)
        {
            RemoveAt(m_pieces[other].box.m_min);
        }
        // Appended last, so a cell's lookup finds older listed bricks first; its lowest cell is
        // queued for an enclosure test.
        m_list.push_back(number);
        m_pending.insert(box.m_min);
    }

    void RemoveAt(const Cell& cell)
    {
        // Tests queued by earlier placements run before this removal changes their surroundings.
        RunPendingTests();
        const int number = At(cell);
        if (number < 0)
        {
            return;
        }
        // Neighbour cells are taken before the brick leaves the list, and each brick found at one
        // loses its enclosed bit without being tested again.
        const auto neighbours = m_pieces[number].box.FaceNeighbours();
        m_list.erase(std::find(m_list.begin(), m_list.end(), number));
        for (const Cell& neighbour : neighbours)
        {
            if (const int beside = At(neighbour); beside >= 0)
            {
                m_pieces[beside].enclosed = false;
            }
        }
    }

    void SetBox(const Box& box)
    {
        m_box = box;
        // Iterates a copy because RemoveAt erases from m_list.
        const auto list = m_list;
        for (const int number : list)
        {
            // Every brick no longer wholly inside the new bounds is removed.
            if (!m_box.Contains(m_pieces[number].box))
            {
                RemoveAt(m_pieces[number].box.m_min);
            }
        }
    }

    int Find(const Cell& cell)
    {
        RunPendingTests();
        return At(cell);
    }

    const std::vector<int>& List()
    {
        RunPendingTests();
        return m_list;
    }

    std::map<int, Piece> m_pieces;

private:
    // Linear search in list order; -1 when no listed brick holds the cell.
    int At(const Cell& cell) const
    {
        for (const int number : m_list)
        {
            if (Holds(m_pieces.at(number).box, cell))
            {
                return number;
            }
        }
        return -1;
    }

    // Each queued cell is tested through whichever brick holds it now; a cell whose brick has gone
    // and whose place is empty is dropped.
    void RunPendingTests()
    {
        while (!m_pending.empty())
        {
            const Cell position = *m_pending.begin();
            m_pending.erase(m_pending.begin());
            if (const int number = At(position); number >= 0)
            {
                Test(m_pieces[number]);
            }
        }
    }

    void Test(Piece& piece) const
    {
        // A brick outside the model, or whose min or max corner coincides with the model's, is
        // never enclosed.
        if (!m_box.Contains(piece.box) || piece.box.m_min == m_box.m_min || piece.box.m_max == m_box.m_max)
        {
            piece.enclosed = false;
            return;
        }
        // Enclosed only if every face-neighbour cell is held by a Cube; an empty or outside cell,
        // or a Cone, makes it open.
        auto cells = piece.box.FaceNeighbours();
        piece.enclosed = true;
        while (!cells.empty())
        {
            const int number = At(cells.back());
            if (number < 0 || !m_pieces.at(number).cube)
            {
                piece.enclosed = false;
                return;
            }
            // All remaining cells held by the found brick are dropped together, so each
            // neighbouring brick is looked up once.
            std::erase_if(cells, [&](const Cell& cell) { return Holds(m_pieces.at(number).box, cell); });
        }
    }

    Box m_box;
    std::function<bool(int, int)> m_addressLess;
    std::vector<int> m_list;
    std::set<Cell, ZyxLess> m_pending;
};

TEST(ModelAgainstScan, RandomEditsGiveTheSameBricksAndEnclosedBits)
{
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> clock;
    Model::BlueprintImpl blueprint;
    std::mt19937 random(90417);
    int enclosedSeen = 0;
    // Draws uniformly from low to high, both included.
    const auto draw = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    for (int round = 0; round < 12; ++round)
    {
        // Each round builds a fresh cube model of 4 to 6 cells per side.
        const unsigned short side = static_cast<unsigned short>(draw(4, 6));
        const auto model = blueprint.NewModel("random", {side, side, side});
        std::vector<Brick> bricks;
        // The scan's bounds are inclusive, hence side - 1; addresses are compared with std::less,
        // which orders any two pointers.
        ScanningModel scan({{0, 0, 0}, {side - 1, side - 1, side - 1}},
                           [&bricks](int a, int b) { return std::less<Model::IBrick*>()(bricks[a].get(), bricks[b].get()); });

        // Every cell filled with a unit cube first, in random order, so the edits that follow
        // open up a model that has enclosed bricks.
        std::vector<Model::IModel::Cell> cells;
        for (unsigned short z = 0; z < side; ++z)
        {
            for (unsigned short y = 0; y < side; ++y)
            {
                for (unsigned short x = 0; x < side; ++x)
                {
                    cells.push_back({x, y, z});
                }
            }
        }
        std::shuffle(cells.begin(), cells.end(), random);
        for (const auto& cell : cells)
        {
            bricks.push_back(blueprint.NewBrick(Model::BrickKind::Cube));
            model->PlaceBrick(cell, bricks.back());
            // A brick's number is its index in bricks, the same in both models.
            scan.Place(static_cast<int>(bricks.size()) - 1, bricks.back()->GetBox());
        }

        for (int step = 0; step < 400; ++step)
        {
            const int action = draw(0, 99);
            // Coordinates go up to side, one past the last cell, so some edits and look-ups fall
            // outside the model.
            const Model::IModel::Cell cell{static_cast<unsigned short>(draw(0, side)), static_cast<unsigned short>(draw(0, side)),
                                           static_cast<unsigned short>(draw(0, side))};
            const Cell at{cell.m_x, cell.m_y, cell.m_z};
            if (action < 60)
            {
                // Mostly unit cubes, so that some bricks end up enclosed; some large or round ones.
                const bool large = draw(0, 11) == 0;
                const auto kind = draw(0, 9) == 0 ? Model::BrickKind::Cone : Model::BrickKind::Cube;
                const Model::IBrick::Size size{static_cast<unsigned char>(large ? draw(1, 3) : 1),
                                               static_cast<unsigned char>(large ? draw(1, 3) : 1),
                                               static_cast<unsigned char>(large ? draw(1, 3) : 1)};
                auto brick = blueprint.NewBrick(kind);
                brick->SetSize(size);
                bricks.push_back(brick);
                // The Cube flag is recorded before Place so that the enclosure test it queues
                // reads it.
                scan.m_pieces[static_cast<int>(bricks.size()) - 1].cube = kind == Model::BrickKind::Cube;
                model->PlaceBrick(cell, brick);
                scan.Place(static_cast<int>(bricks.size()) - 1, brick->GetBox());
            }
            else if (action < 70)
            {
                // A brick made earlier, held or not, placed again.
                const int number = draw(0, static_cast<int>(bricks.size()) - 1);
                model->PlaceBrick(cell, bricks[number]);
                scan.Place(number, bricks[number]->GetBox());
            }
            else if (action < 80)
            {
                model->RemoveBrick(cell);
                // The cell may be empty or outside the model; then neither model changes.
                scan.RemoveAt(at);
            }
            else if (action < 85)
            {
                // Up to 20 cells at once, near each other so that some share a brick or repeat.
                std::vector<Model::IModel::Cell> removed;
                const int count = draw(1, 20);
                for (int i = 0; i < count; ++i)
                {
                    const auto near = [&draw, side](unsigned short c) {
                        // Each coordinate moves by -1, 0 or 1 and is clamped to 0..side.
                        return static_cast<unsigned short>(std::clamp(c + draw(-1, 1), 0, int{side}));
                    };
                    removed.push_back({near(cell.m_x), near(cell.m_y), near(cell.m_z)});
                }
                model->RemoveBricks(removed);
                for (const auto& one : removed)
                {
                    // The scan removes the cells one by one in the given order; a cell whose brick
                    // is already gone finds nothing.
                    scan.RemoveAt({one.m_x, one.m_y, one.m_z});
                }
            }
            else if (action < 98)
            {
                const auto* found = model->BrickAt(cell);
                const int number = scan.Find(at);
                // The model's brick at the cell must be the scan's, and the spatial index must
                // return just that brick, or nothing.
                ASSERT_EQ(found, number < 0 ? nullptr : bricks[number].get()) << "round " << round << ", step " << step;
                ASSERT_EQ(model->GetSpatialIndex()->QueryCell(cell),
                          number < 0 ? std::vector<Model::IBrick*>{} : std::vector<Model::IBrick*>{bricks[number].get()})
                    << "round " << round << ", step " << step;
            }
            else
            {
                // Each new extent lies between side - 2 and side + 1, so the model may shrink and
                // drop bricks, or grow.
                const unsigned short x = static_cast<unsigned short>(draw(side - 2, side + 1)),
                                     y = static_cast<unsigned short>(draw(side - 2, side + 1)),
                                     z = static_cast<unsigned short>(draw(side - 2, side + 1));
                model->SetSize({x, y, z});
                scan.SetBox({{0, 0, 0}, {x - 1, y - 1, z - 1}});
            }

            // Every 20 steps the brick list, the whole spatial index and every enclosed bit are
            // compared.
            if (step % 20 == 19)
            {
                std::vector<Model::IBrick*> expected;
                for (const int number : scan.List())
                {
                    expected.push_back(bricks[number].get());
                }
                std::vector<Model::IBrick*> listed;
                for (const auto& brick : model->Bricks())
                {
                    listed.push_back(brick.get());
                }
                // The model must list the same bricks in the same order as the scan.
                ASSERT_EQ(listed, expected) << "round " << round << ", step " << step;
                // The index holds every brick and nothing else.
                std::sort(listed.begin(), listed.end(), std::less<Model::IBrick*>());
                // side + 2 lies beyond the largest size the model can take, side + 1, so the box
                // takes in every brick.
                const float beyond = static_cast<float>(side) + 2.0f;
                ASSERT_EQ(model->GetSpatialIndex()->QueryBox({{-1.0f, -1.0f, -1.0f}, {beyond, beyond, beyond}}), listed)
                    << "round " << round << ", step " << step;
                // Covers every brick made this round, including removed ones.
                for (std::size_t number = 0; number < bricks.size(); ++number)
                {
                    enclosedSeen += scan.m_pieces[static_cast<int>(number)].enclosed ? 1 : 0;
                    ASSERT_EQ((bricks[number]->Flags() & Model::IBrick::Enclosed) != 0,
                              scan.m_pieces[static_cast<int>(number)].enclosed)
                        << "brick " << number << ", round " << round << ", step " << step;
                }
            }
        }
    }
    // Guards against a seed whose edits never produce an enclosed brick, which would leave the
    // enclosed comparisons untested.
    EXPECT_GT(enclosedSeen, 0) << "the edits never enclose a brick";
}
} // namespace
