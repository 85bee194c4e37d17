#pragma once

#include <typeindex>

#include "foundation/screens/BaseScreenUi.h"

/// A handle to a panel of type T that needs T's header only where one of T's own members is used.
template <class T>
class ScreenRef : public Ref<BaseScreenUi> {
public:
    ScreenRef() = default;
    explicit ScreenRef(Ref<BaseScreenUi> screen) : Ref(screen) {}

    T* get() const { return static_cast<T*>(Ref::get()); }
    T& operator*() const { return static_cast<T&>(Ref::operator*()); }
    T* operator->() const { return &**this; }
    operator Ref<T>() const { return get(); }
};

/// The panel table: for each type of panel, its template and the A/B variants that remote flags can put in its place.
class UiScreenDatas {
public:
    struct UiScreenVariant {
        /// A boolean field of the remote settings.
        std::string _AbVarName;
        Template<BaseScreenUi> _VariantScreen;
    };

    struct UiScreensGroup {
        std::type_index type;
        Template<BaseScreenUi> _UiScreensDefault;
        /// The first whose flag is on wins.
        std::vector<UiScreenVariant> _Variants;
    };

    std::vector<UiScreensGroup> m_Screens;
    /// Reads a remote flag by name; nothing when there is no such flag.
    std::function<std::optional<bool>(const std::string&)> readFlag;

    /// Adds the group of the type that `build` returns. The panel is named like that type.
    template <class T>
    void Add(Ref<T> (*build)(Object&), std::vector<UiScreenVariant> variants = {}) {
        m_Screens.push_back({typeid(ScreenRef<T>), Template<T>(TypeName(typeid(T)), build), std::move(variants)});
    }

    /// Fills an empty field with a new panel. It stays empty when the table has no group of exactly that type.
    template <class T>
    ScreenRef<T> GetOrCreateScreen(ScreenRef<T>& field, Object& parent) const {
        if (!field) field = ScreenRef<T>(Create(typeid(ScreenRef<T>), parent));
        return field;
    }

private:
    Ref<BaseScreenUi> Create(std::type_index type, Object& parent) const;
    const Template<BaseScreenUi>& Choose(const UiScreensGroup& group) const;
};
