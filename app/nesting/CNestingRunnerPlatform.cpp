#include "CNestingRunnerPlatform.h"

#include <QThread>

CNestingRunnerPlatform::CNestingRunnerPlatform(IPlatform& inner, QObject* context)
    : m_inner(inner), m_context(context)
{
}

template <class F>
auto CNestingRunnerPlatform::OnUiThread(F f) -> decltype(f())
{
    QObject* context = m_context.data();
    if (!context || QThread::currentThread() == context->thread()) return f();
    decltype(f()) result{};
    QMetaObject::invokeMethod(context, [&] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
}

int CNestingRunnerPlatform::ShowMessage(const KMessage& message)
{
    return OnUiThread([&] { return m_inner.ShowMessage(message); });
}

std::string CNestingRunnerPlatform::ResourceString(int id)
{
    return m_inner.ResourceString(id);
}

std::string CNestingRunnerPlatform::GetSetting(const std::string& section, const std::string& key,
                                               const std::string& fallback)
{
    return OnUiThread([&] { return m_inner.GetSetting(section, key, fallback); });
}

void CNestingRunnerPlatform::SetSetting(const std::string& section, const std::string& key,
                                        const std::string& value)
{
    OnUiThread([&] {
        m_inner.SetSetting(section, key, value);
        return 0;
    });
}

void CNestingRunnerPlatform::ShowHelp(int contextId)
{
    OnUiThread([&] {
        m_inner.ShowHelp(contextId);
        return 0;
    });
}

std::string CNestingRunnerPlatform::ChooseFolder(const std::string& title, const std::string& start)
{
    return OnUiThread([&] { return m_inner.ChooseFolder(title, start); });
}
