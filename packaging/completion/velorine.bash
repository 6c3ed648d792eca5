# bash completion for velorine, velorine-render, velorine-image and velorine-import. Installed
# as completions/velorine; the other names are links to it, so whichever program is completed
# first loads all four.

# Folders, and files whose extension is one of the arguments in any case (.Film, .film, .FILM).
_velorine_files()
{
    local ext pattern='' i c
    for ext in "$@"; do
        pattern+=${pattern:+|}
        for ((i = 0; i < ${#ext}; i++)); do
            c=${ext:i:1}
            pattern+="[${c,}${c^}]"
        done
    done
    _filedir "@($pattern)"
}

# Whether the words before the current one hold "--", after which every word is a file.
_velorine_options_ended()
{
    local i
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == -- ]] && return 0
    done
    return 1
}

_velorine_render()
{
    local cur prev words cword split
    _init_completion -s || return

    if ! _velorine_options_ended; then
        case $prev in
            -o | --output)
                _velorine_files pdf png svg trace
                return
                ;;
            --page)
                COMPREPLY=($(compgen -W 'A4 A4-portrait letter letter-portrait' -- "$cur"))
                return
                ;;
            --preset)
                COMPREPLY=($(compgen -W 'noir blanc' -- "$cur"))
                return
                ;;
            --profile)
                _velorine_files ini
                return
                ;;
            --dpi | --fit | -j | --jobs | --offset | --scale)
                return
                ;;
        esac
        $split && return
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '-o --output --page --dpi --fit --offset --scale
                --profile --preset --no-progress -j --jobs -h --help --version' -- "$cur"))
            return
        fi
    fi
    # Films, and the collections that list them.
    _velorine_files film tc gcs csv xml
} &&
    complete -F _velorine_render velorine-render

_velorine_image()
{
    local cur prev words cword split
    _init_completion -s || return

    if ! _velorine_options_ended; then
        case $prev in
            --type)
                COMPREPLY=($(compgen -W '0 1 2 4' -- "$cur"))
                return
                ;;
        esac
        $split && return
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--type -h --help --version' -- "$cur"))
            return
        fi
    fi
    # The first file is read, the second written.
    local i files=0 ended=false
    for ((i = 1; i < cword; i++)); do
        if $ended; then
            files=$((files + 1))
        elif [[ ${words[i]} == -- ]]; then
            ended=true
        elif [[ ${words[i]} == --type ]]; then
            i=$((i + 1))
        elif [[ ${words[i]} != -* ]]; then
            files=$((files + 1))
        fi
    done
    case $files in
        0) _velorine_files bmp gif jpg png ;;
        1) _velorine_files bmp png jpg ppm ;;
    esac
} &&
    complete -F _velorine_image velorine-image

_velorine_import()
{
    local cur prev words cword split
    _init_completion -s || return

    if ! _velorine_options_ended; then
        case $prev in
            --into)
                _filedir -d
                return
                ;;
        esac
        $split && return
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--into --force -h --help --version' -- "$cur"))
            return
        fi
    fi
    _velorine_files tc gcs csv xml
} &&
    complete -F _velorine_import velorine-import

# The desktop program's switches start with '/' or '-' and are matched in any case; its first
# other argument is the film, and after /pt the next one is a printer. The arguments after /pt
# count as they come, whatever they start with.
_velorine()
{
    local cur prev words cword split
    _init_completion -s || return

    if [[ $prev == --language ]] && $split; then
        COMPREPLY=($(compgen -W 'fr en' -- "$cur"))
        return
    fi

    local i word printing_to=false arguments=0
    for ((i = 1; i < cword; i++)); do
        word=${words[i],,}
        if $printing_to; then
            arguments=$((arguments + 1))
            continue
        fi
        case $word in
            -pt | /pt) printing_to=true ;;
            -* | /p | /dde | /automation | /embedding | /unregister | /unregserver | /calibrate) ;;
            *) arguments=$((arguments + 1)) ;;
        esac
    done

    if ((arguments == 0)); then
        case $cur in
            -*)
                COMPREPLY=($(compgen -W '-p -pt -calibrate --language= --help --version' -- "$cur"))
                [[ ${COMPREPLY-} == --language= ]] && compopt -o nospace 2>/dev/null
                return
                ;;
            /*) COMPREPLY=($(compgen -W '/p /pt /calibrate' -- "$cur")) ;;
        esac
        _velorine_files film
    elif $printing_to && ((arguments == 1)); then
        COMPREPLY=($(compgen -W "$(lpstat -e 2>/dev/null)" -- "$cur"))
    fi
} &&
    complete -F _velorine velorine
