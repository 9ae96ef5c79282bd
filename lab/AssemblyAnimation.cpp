/*
 * Runs the sprite tables built elsewhere: a SpriteTest reads one sprite's visibility or one
 * coordinate, and a SpriteChange writes one sprite. The constructor checks every sprite index
 * named in the steps, so firstHolding and tick can index sprites_ without bounds checks. tick
 * applies the first step whose tests all hold, and finished asks the same question without
 * changing anything. apply copies the sprites before changing them, and reset restores the copy
 * taken at construction.
 */
#include "lab/AssemblyAnimation.h"

#include <stdexcept>

namespace lx {

bool SpriteTest::holds(const Sprite& s) const
{
    switch (kind) {
    case Hidden: return !s.visible;
    case Shown: return s.visible;
    case TopBelow: return s.top < value;
    case TopAbove: return s.top > value;
    // Exact comparison of doubles: the test holds only when moves or a SetTop land on the value
    // exactly, so TopIs 3200 fails at 3199.5.
    case TopIs: return s.top == value;
    case LeftBelow: return s.left < value;
    case LeftAbove: return s.left > value;
    case LeftIs: return s.left == value;
    }
    // Reached only for a kind outside the enum.
    return false;
}

void SpriteChange::apply(Sprite& s) const
{
    switch (kind) {
    case Show: s.visible = true; break;
    case Hide: s.visible = false; break;
    case Toggle: s.visible = !s.visible; break;
    case MoveBy:
        s.left += dx;
        s.top += dy;
        break;
    case Resize:
        s.width += dx;
        s.height += dy;
        break;
    // SetLeft and SetTop both read dx; dy is ignored for them.
    case SetLeft: s.left = dx; break;
    case SetTop: s.top = dx; break;
    }
}

// start_ is declared before sprites_, so it copies the vector before sprites_ moves it away.
AssemblyAnimation::AssemblyAnimation(std::vector<Sprite> sprites, std::vector<AssemblyStep> steps, int interval)
    : start_(sprites), sprites_(std::move(sprites)), steps_(std::move(steps)), startInterval_(interval), interval_(interval)
{
    // A table naming a sprite that is not there is a programming error, found at once.
    for (const AssemblyStep& step : steps_) {
        for (const SpriteTest& t : step.when)
            if (t.sprite < 0 || size_t(t.sprite) >= sprites_.size())
                throw std::out_of_range("assembly step tests a missing sprite");
        for (const SpriteChange& c : step.then)
            if (c.sprite < 0 || size_t(c.sprite) >= sprites_.size()
                || (c.onlyIf && (c.onlyIf->sprite < 0 || size_t(c.onlyIf->sprite) >= sprites_.size())))
                throw std::out_of_range("assembly step changes a missing sprite");
    }
}

int AssemblyAnimation::firstHolding() const
{
    for (size_t i = 0; i < steps_.size(); ++i) {
        bool all = true;
        // An empty when list leaves all true, so such a step always holds and ends every search
        // there.
        for (const SpriteTest& t : steps_[i].when)
            all = all && t.holds(sprites_[size_t(t.sprite)]);
        if (all)
            return int(i);
    }
    return -1;
}

int AssemblyAnimation::tick()
{
    const int i = firstHolding();
    if (i < 0)
        return -1;
    apply(steps_[size_t(i)]);
    // Counts performed steps only; a tick that finds no step returns -1 and leaves ticks_
    // unchanged.
    ++ticks_;
    return i;
}

bool AssemblyAnimation::finished() const { return firstHolding() < 0; }

void AssemblyAnimation::apply(const AssemblyStep& step)
{
    // Every guard reads the sprites as they were before the step.
    const std::vector<Sprite> before = sprites_;
    // apply is public and its steps bypass the constructor's checks; the changed sprite is reached
    // through at(), which throws std::out_of_range on a bad index.
    for (const SpriteChange& c : step.then)
        if (!c.onlyIf || c.onlyIf->holds(before[size_t(c.onlyIf->sprite)]))
            c.apply(sprites_.at(size_t(c.sprite)));
    // The new interval stays in force for later ticks until another step sets one or reset runs.
    if (step.interval > 0)
        interval_ = step.interval;
}

void AssemblyAnimation::reset()
{
    sprites_ = start_;
    interval_ = startInterval_;
    ticks_ = 0;
}

int AssemblyAnimation::indexOf(const QString& name) const
{
    for (size_t i = 0; i < sprites_.size(); ++i)
        if (sprites_[i].name == name)
            return int(i);
    return -1;
}

const Sprite& AssemblyAnimation::sprite(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw std::out_of_range("no sprite " + name.toStdString());
    return sprites_[size_t(i)];
}

} // namespace lx
