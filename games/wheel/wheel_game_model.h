#pragma once

#include <limits>

#include "games/wheel/sorted_vocabulary.h"
#include "games/wheel/wheel_records.h"
#include "host/core/reactive.h"

namespace Moonpebble::inline Pages
{

class WheelGame;

/// The words of a game, the slots of the wheel, and the step of the window over the vocabulary.
inline constexpr int ITEMS_COUNT = 5;

enum class WheelGameState
{
    Default,
    WheelIdle,
    WheelDrag,
    WheelSpin,
    /// The wheel has stopped on a slot, and the page takes over.
    Record,
};

class IWheelGameWinIndex
{
public:
    virtual ~IWheelGameWinIndex() = default;
    virtual void SetWinIndex(int winIndex) = 0;
};

class IWheelGameState
{
public:
    virtual ~IWheelGameState() = default;
    virtual const Reactive<WheelGameState>& State() const = 0;
};

class IWheelGameStateSet
{
public:
    virtual ~IWheelGameStateSet() = default;
    virtual void SetState(WheelGameState state) = 0;
};

class IWheelGameVocabulary
{
public:
    virtual ~IWheelGameVocabulary() = default;
    virtual SortedVocabulary& Vocabulary() = 0;
    virtual SortedVocabulary& BonusVocabulary() = 0;
    /// Where the five words on the wheel begin.
    virtual int OffsetVocablary() const = 0;
    virtual void ResetOffset() = 0;
};

class IWheelGameGOData
{
public:
    virtual ~IWheelGameGOData() = default;
    virtual const WheelGameData& GOData() const = 0;
};

class IWheelGamePageAccess
{
public:
    virtual ~IWheelGamePageAccess() = default;
    virtual Ref<WheelGame> Page() const = 0;
};

/// What the page, the wheel and the recorder share. It outlives the page.
class WheelGameModel final : public Tracked,
                             public IWheelGameWinIndex,
                             public IWheelGameState,
                             public IWheelGameStateSet,
                             public IWheelGameVocabulary,
                             public IWheelGameGOData,
                             public IWheelGamePageAccess
{
public:
    static constexpr int NO_WIN_INDEX = std::numeric_limits<int>::min();

    const Reactive<int>& WinIndex() const { return _winIndex; }
    void SetWinIndex(int winIndex) override { _winIndex.SetValue(winIndex); }
    void SetWinIndexToDefault() { SetWinIndex(NO_WIN_INDEX); }

    const Reactive<WheelGameState>& State() const override { return _state; }
    void SetState(WheelGameState state) override { _state.SetValue(state); }

    SortedVocabulary& Vocabulary() override { return _vocabulary; }
    SortedVocabulary& BonusVocabulary() override { return _bonusVocabulary; }
    int OffsetVocablary() const override { return _offsetVocablary; }
    void ResetOffset() override { _offsetVocablary = 0; }

    /// Moves the window on by `offset`, or back to the start when the words would not fill it.
    void SetVocabularies(SortedVocabulary vocabulary, SortedVocabulary bonusVocabulary, int offset)
    {
        _vocabulary = std::move(vocabulary);
        _bonusVocabulary = std::move(bonusVocabulary);
        _offsetVocablary += offset;
        if (_vocabulary.Length() < _offsetVocablary + ITEMS_COUNT)
            ResetOffset();
    }

    const WheelGameData& GOData() const override { return _goData; }
    void SetWheelGameData(WheelGameData record) { _goData = std::move(record); }

    Ref<WheelGame> Page() const override { return _page; }
    void SetPage(Ref<WheelGame> page) { _page = std::move(page); }

private:
    Reactive<int> _winIndex{NO_WIN_INDEX};
    Reactive<WheelGameState> _state{WheelGameState::Default};
    SortedVocabulary _vocabulary, _bonusVocabulary;
    int _offsetVocablary = 0;
    WheelGameData _goData;
    Ref<WheelGame> _page;
};

}
