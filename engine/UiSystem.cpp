/*
 * Finds what lies under a pointer, turns presses and releases into clicks, and flattens the
 * canvases into draw items. Hit tests and drawing share one path: RootCanvases picks and sorts the
 * outermost canvases, then WalkTree carries each element's frame down from its parent's. Dispatch
 * records a press per pointer in presses_ and resolves the target afresh at the release, so both
 * ends must agree before DeliverClick runs game code. CollectDrawItems looks up sprites only after
 * its walks have ended, because the walks need an unchanging tree.
 */
#include "engine/UiSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Entity.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

namespace Engine {

namespace {

// Visits an entity and its active descendants, parents before children, in
// sibling order, with each one's frame. The visitor must not change the tree.
template <class Visit>
void WalkTree(const Entity& entity, const UiFrame& frame, Visit& visit) {
    // The entity passed in is visited without an activity check, so callers must have checked it;
    // RootCanvases does that for the canvases walked here.
    visit(entity, frame);
    const Transform& t = entity.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        const Entity& child = t.Child(i).GetEntity();
        // Skipping a child drops its whole subtree, even descendants that are active themselves.
        if (!child.ActiveSelf() || child.IsBeingDestroyed()) continue;
        WalkTree(child, UiLayout::ChildFrame(frame, child), visit);
    }
}

template <class T>
const T* SwitchedOn(const Entity& entity, std::size_t index) {
    // Casting the address rather than the reference makes a component of another type come out as
    // nullptr instead of throwing.
    const auto* c = dynamic_cast<const T*>(&entity.ComponentAt(index));
    return c && c->IsSwitchedOn() ? c : nullptr;
}

bool HasClickHandler(const Entity& entity) {
    for (std::size_t i = 0; i < entity.ComponentCount(); ++i) {
        const Component& c = entity.ComponentAt(i);
        if (c.IsSwitchedOn() && dynamic_cast<const UiClickHandler*>(&c)) return true;
    }
    return false;
}

void DeliverClick(Entity& target, const UiClick& click) {
    // A snapshot: a handler may add components to its entity.
    std::vector<Component*> handlers;
    // Handlers that are switched off are collected too, since the test comes just before each
    // call: one that an earlier handler switches on still hears this click.
    for (std::size_t i = 0; i < target.ComponentCount(); ++i) {
        Component& c = target.ComponentAt(i);
        if (dynamic_cast<UiClickHandler*>(&c)) handlers.push_back(&c);
    }
    for (Component* c : handlers) {
        // An earlier handler may have switched this one (or the entity) off.
        if (!c->IsSwitchedOn() || target.IsBeingDestroyed()) continue;
        // The catch sits inside the loop, so a handler that throws doesn't keep the remaining ones
        // from hearing the click.
        try {
            dynamic_cast<UiClickHandler*>(c)->OnUiClick(click);
        } catch (const std::exception& e) {
            Log::Error("[Ui] A click on \"" + target.Name() + "\" threw: " + e.what());
        } catch (...) {
            Log::Error("[Ui] A click on \"" + target.Name() + "\" threw an unknown exception");
        }
    }
}

}  // namespace

void UiSystem::Register(UiCanvas& canvas) {
    // Numbers are handed out once and never reused, so two canvases can't tie when RootCanvases
    // compares equal orders.
    canvas.sequence_ = nextSequence_++;
    canvases_.push_back(&canvas);
}

void UiSystem::Unregister(UiCanvas& canvas) { std::erase(canvases_, &canvas); }

Vec2i UiSystem::ScreenSize() const {
    Platform* platform = runtime_.GetPlatform();
    // Without a platform the size equals the default reference size, which gives such canvases a
    // scale of 1.
    return platform ? platform->ScreenSize() : Vec2i{1080, 1920};
}

std::vector<const UiCanvas*> UiSystem::RootCanvases(bool screenOnly) const {
    std::vector<const UiCanvas*> roots;
    for (const UiCanvas* c : canvases_) {
        if (!c->IsSwitchedOn() || c->GetEntity().IsBeingDestroyed()) continue;
        if (screenOnly && c->space != UiCanvas::Space::Screen) continue;
        // The walk of the outer canvas already reaches this one; keeping it as a root would draw
        // its elements twice.
        if (UiLayout::OutermostCanvas(c->GetEntity()) != c) continue;  // an element of an outer canvas
        roots.push_back(c);
    }
    // For example, orders 0, 5, 0 with sequences 1, 2, 3 come out as sequences 1, 3, 2.
    std::stable_sort(roots.begin(), roots.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->order != b->order ? a->order < b->order : a->Sequence() < b->Sequence();
    });
    return roots;
}

UiSystem::Hit UiSystem::HitAt(Vec2 screenPoint, Vec2i screen) const {
    // Walks in drawing order; the last image that covers the point is the
    // one drawn on top.
    Hit hit;
    for (const UiCanvas* canvas : RootCanvases(true)) {
        Entity& root = canvas->GetEntity();
        auto visit = [&](const Entity& e, const UiFrame& frame) {
            for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
                const Image* image = SwitchedOn<Image>(e, i);
                if (image && image->raycastTarget && frame.Covers(screenPoint)) {
                    // Returning ends only this element's visit. The walk goes on, and any later
                    // element that covers the point overwrites the hit.
                    hit = {const_cast<Entity*>(&e), &root};
                    return;
                }
            }
        };
        WalkTree(root, UiLayout::CanvasFrame(*canvas, screen), visit);
    }
    return hit;
}

// Only the topmost image counts: if neither it nor its ancestors have a handler, the result is
// nullptr and images behind it are not tried.
Entity* UiSystem::ClickTargetAt(Vec2 screenPoint, Vec2i screen) const {
    Hit hit = HitAt(screenPoint, screen);
    for (Entity* e = hit.element; e; e = e->Parent()) {
        if (HasClickHandler(*e)) return e;
        // Tested after the handler check, so a handler on the canvas's own entity can still take
        // the click.
        if (e == hit.canvasRoot) break;
    }
    return nullptr;
}

Entity* UiSystem::ElementAt(Vec2 screenPoint) const { return HitAt(screenPoint, ScreenSize()).element; }

bool UiSystem::IsPointerOver(int pointer) const {
    const InputState& input = runtime_.Input();
    if (pointer == Ui::MOUSE_POINTER) return input.mouse.present && ElementAt(input.mouse.position);
    const Touch* touch = input.FindTouch(pointer);
    return touch && ElementAt(touch->position);
}

void UiSystem::PointerDown(int pointer, Vec2 position, Vec2i screen) {
    // A press that finds no target also clears what was stored for this pointer, so its release
    // can't complete an older press.
    if (Entity* target = ClickTargetAt(position, screen))
        presses_[pointer] = {target, target->Lifetime()};
    else
        presses_.erase(pointer);
}

void UiSystem::PointerUp(int pointer, Vec2 position, Vec2i screen) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    // Copied and erased before any handler runs, since a handler may call CancelPresses and
    // invalidate the iterator; it also means that one press clicks at most once.
    Press press = it->second;
    presses_.erase(it);
    // Must come before the pointer comparison: a new entity could occupy the address of a freed
    // one and pass for the pressed target.
    if (press.life.expired()) return;
    Entity* target = ClickTargetAt(position, screen);
    // Stored targets are never null, so a match is safe to dereference. Pressing a button's icon
    // and releasing on its label matches, as both lead to the same handler entity.
    if (target == press.target) DeliverClick(*target, {pointer, position});
}

void UiSystem::Dispatch(const InputState& input) {
    const Vec2i screen = ScreenSize();
    // Copies: a click handler runs game code, which must not pull the list
    // out from under this loop.
    const std::vector<Touch> touches = input.touches;
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began: PointerDown(touch.finger, touch.position, screen); break;
            case TouchPhase::Ended: PointerUp(touch.finger, touch.position, screen); break;
            case TouchPhase::Canceled: presses_.erase(touch.finger); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: break;
        }
    }
    if (input.mouseIsTouch) return;
    const MouseState mouse = input.mouse;
    const bool pressed = mouse.Pressed(MouseButton::Left);
    const bool released = mouse.Released(MouseButton::Left);
    // A click quicker than a frame shows both; whether it ended down tells
    // which came first.
    if (pressed && released && mouse.Held(MouseButton::Left)) {
        // The button was down before this frame, went up and came down again: the old press must
        // finish before the new one replaces it in presses_.
        PointerUp(Ui::MOUSE_POINTER, mouse.position, screen);
        PointerDown(Ui::MOUSE_POINTER, mouse.position, screen);
        return;
    }
    // Down goes before up, so a tap that begins and ends within one frame still clicks.
    if (pressed) PointerDown(Ui::MOUSE_POINTER, mouse.position, screen);
    if (released) PointerUp(Ui::MOUSE_POINTER, mouse.position, screen);
}

UiDrawList UiSystem::CollectDrawItems() {
    const Vec2i screen = ScreenSize();
    UiDrawList items;
    std::vector<std::string> spriteNames;  // one per item; resolved after the walk
    const std::vector<const UiCanvas*> canvases = RootCanvases(false);
    for (UiSpace space : {UiSpace::ScreenUnderWorld, UiSpace::World, UiSpace::Screen}) {
        const UiCanvas::Space wanted = space == UiSpace::World ? UiCanvas::Space::World : UiCanvas::Space::Screen;
        for (const UiCanvas* canvas : canvases) {
            if (canvas->space != wanted) continue;
            // With underWorld set, the Screen pass compares true with false and skips the canvas,
            // while the ScreenUnderWorld pass takes it; each screen canvas is thus drawn in
            // exactly one pass.
            if (wanted == UiCanvas::Space::Screen && canvas->underWorld != (space == UiSpace::ScreenUnderWorld)) continue;
            const Matrix4 toWorld = space == UiSpace::World ? canvas->CanvasToWorld() : Matrix4::Identity();
            auto visit = [&](const Entity& e, const UiFrame& frame) {
                for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
                    const Image* image = SwitchedOn<Image>(e, i);
                    const Text* text = image ? nullptr : SwitchedOn<Text>(e, i);
                    if (!image && !text) continue;
                    UiDrawItem item;
                    item.space = space;
                    item.corners = frame.OutputCorners();
                    item.toWorld = toWorld;
                    item.unitScale = frame.toOutput.AxisScale();
                    item.entity = &e;
                    if (image) {
                        item.kind = UiDrawItem::Kind::Image;
                        item.color = image->color;
                        item.fillDirection = image->fillDirection;
                        item.fillFromEnd = image->fillFromEnd;
                        item.fillAmount = image->FillAmount();
                        spriteNames.push_back(image->sprite);
                    } else {
                        item.kind = UiDrawItem::Kind::Text;
                        item.color = text->color;
                        item.text = text->text;
                        item.font = text->font;
                        // The size is fitted in the element's local units, then converted to
                        // output units: a fitted 40 on an unscaled element of a 540 x 960 screen,
                        // where the default canvas scale is 0.5, becomes 20 pixels.
                        item.textSize = text->FittedSize(frame.rect.Size(), textScale_) * item.unitScale.y;
                        item.alignment = text->alignment;
                        // Texts add an empty name to keep spriteNames index for index with items.
                        spriteNames.emplace_back();
                    }
                    items.push_back(std::move(item));
                }
            };
            WalkTree(canvas->GetEntity(), UiLayout::CanvasFrame(*canvas, screen), visit);
        }
    }
    // Sprites are made on first use, by game code that is best kept out of
    // the walk above.
    SpriteRegistry& sprites = runtime_.Sprites();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& name = spriteNames[i];
        if (name.empty()) continue;
        items[i].sprite = sprites.Find(name);
        // insert comes last, so only names unknown to the registry enter the set, and its result
        // is true just the first time. A registered sprite that yields nothing draws no warning
        // here.
        if (!items[i].sprite && !sprites.Has(name) && missingSprites_.insert(name).second)
            Log::Warning("[Ui] There is no sprite \"" + name + "\" (on \"" + items[i].entity->Name() + "\")");
    }
    return items;
}

void UiSystem::SetTextScale(float scale) {
    // Written as a negation so that NaN is refused too; the previous scale stays in force.
    if (!(scale > 0.0f)) {
        Log::Warning("[Ui] Refused text scale " + std::to_string(scale) + ": it must be above 0");
        return;
    }
    textScale_ = scale;
}

namespace Ui {
float TextScale() { return Runtime::Current().Ui().TextScale(); }
void SetTextScale(float scale) { Runtime::Current().Ui().SetTextScale(scale); }
bool IsPointerOver(int pointer) { return Runtime::Current().Ui().IsPointerOver(pointer); }
Entity* ElementAt(Vec2 screenPoint) { return Runtime::Current().Ui().ElementAt(screenPoint); }
void CancelPresses() { Runtime::Current().Ui().CancelPresses(); }
// More than a read: each call rebuilds the list, may create sprites and may log missing ones.
UiDrawList DrawList() { return Runtime::Current().Ui().CollectDrawItems(); }
}  // namespace Ui

}  // namespace Engine
